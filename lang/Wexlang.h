// Wexlang: the user-interface texts in French, German and English.
//
// Every table is an array of four rows indexed by the language index: 0 French, 1 German,
// 2 reserved (every text empty, never selected), 3 English. Each row is a struct of UTF-8 texts
// named by their role; where a text captions one control, the member carries that control's name.
// Leading and trailing blanks are part of the texts. Texts that the program shows identically in
// every language ("On", "---", "Zorvalink 3", the file error messages ...) live with their users.
#pragma once

#include <string>

namespace wex::lang {

inline constexpr int French = 0;
inline constexpr int German = 1;
inline constexpr int Reserved = 2;
inline constexpr int English = 3;

// The language index kept in the settings: 0 and 1 stay, every other value becomes English.
int NormalizeLanguage(int stored);

// The row a table accessor reads: 0..3 as given (2 is the empty row), anything else as
// NormalizeLanguage, so no index reads outside a table.
int TableRow(int lang);

// Main menu captions and the transmitter grid pop-up.
struct MenuTexts {
    const char* Fichier = "";
    const char* Commun = "";
    const char* Config = "";
    const char* Help = "";
    const char* NewFile = "";
    const char* OpenFile = "";
    const char* SaveFile = "";
    const char* SaveFileAs = "";
    const char* PrintFile = "";
    const char* Exit = "";
    const char* ReadZL = "";
    const char* WriteZL = "";
    const char* TimeZL = "";
    const char* CablePortCfg = "";
    const char* General = "";
    const char* CableComNone = "";
    const char* About = "";
    const char* SortByNumber = "";        // SortNoPopup while NumberingMode is 0
    const char* SortByFloorRoomBed = "";  // SortNoPopup while NumberingMode is 1
    const char* SortByCode = "";          // SortIDPopup
    const char* Edit = "";                // EditTXPopup
    const char* Delete = "";              // DelTXpopup
    const char* Insert = "";              // InsertPopup
    const char* Compact = "";             // CompactPopup
    const char* AlignColumns = "";        // ColSizePopup
    const char* SortByPagingGroup = "";   // SortGrpPopup
    // The report as it will print, and into a PDF file.
    const char* PrintPreview = "";
    const char* ExportPdf = "";
    // The search for the controller's port in the port menu; "%1" stands for a port or a count.
    const char* FindZL = "";
    const char* FindingZL = "";           // the progress while it listens on %1 ports
    const char* FoundZL = "";             // the port where a status datagram arrived
    const char* NoZLFound = "";           // none of the %1 ports brought one
    const char* NoFreePort = "";          // no port could be opened
};

// Main window: page captions, labels, combo items, grid headers, buttons and the messages of the
// controller exchanges.
struct MainTexts {
    // Notebook pages (stored order; the relay page precedes the acknowledgement page) and slave states.
    const char* PageGeneral = "";
    const char* PageAdvanced = "";
    const char* PagePagerSettings = "";
    const char* PageTransmitters = "";
    const char* PageRelayUnits = "";
    const char* PageAckTransmitters = "";
    const char* PageStatistics = "";
    const char* SlaveStatusHeader = "";
    const char* SlaveActive = "";
    const char* SlaveInactive = "";

    const char* LangLabel = "";
    const char* ByNightLabel = "";
    // Names of the RS-232 function codes as the report prints them.
    const char* FunctionInactive = "";
    const char* FunctionPrinter = "";
    const char* FunctionAlarmManagement = "";
    const char* FunctionMepVtx318 = "";
    const char* FunctionL40Tr = "";
    const char* FunctionEspaVtx318 = "";
    const char* FunctionMepOther = "";
    const char* FunctionEspaOther = "";
    const char* FunctionDect = "";
    const char* FunctionAlpha2 = "";
    const char* FunctionLineProtocol = "";
    const char* FunctionLineProtocolDeTeWe = "";  // kept so the table stays whole; nothing shows it
    const char* FunctionDeTeWe = "";
    const char* FunctionVoxilane500 = "";
    const char* FunctionDp6000 = "";
    const char* FunctionPocsag = "";
    // RS232FunctionCombo items, in item order.
    const char* RS232None = "";
    const char* RS232Printer = "";
    const char* RS232AlarmManagement = "";
    const char* RS232Dect = "";
    const char* RS232Pager = "";
    // RelModeCombo items, in item order.
    const char* RelayModeGeneral = "";
    const char* RelayModeFire = "";
    const char* RelayModeAssistance = "";

    const char* ModeLabel = "";
    const char* QuiLabel = "";
    const char* IdPSLabel = "";
    const char* IdZlLabel = "";
    const char* QuitLabel = "";
    const char* RelLabel = "";
    const char* ModLabel = "";
    const char* ProgLabel = "";
    const char* DateGroup = "";
    const char* ModeByNumber = "";
    const char* ModeByFloorRoomBed = "";
    const char* Yes = "";
    const char* No = "";
    const char* WithoutAccessCode = "";
    const char* WithAccessCode = "";
    const char* PwdGroup = "";
    // Transmitter grid headers.
    const char* HeaderRadioId = "";
    const char* HeaderType = "";
    const char* HeaderNumber = "";
    const char* HeaderFloor = "";
    const char* HeaderRoom = "";
    const char* HeaderBed = "";
    const char* HeaderPagingGroup = "";
    // Table page buttons and hints.
    const char* ButtonNew = "";
    const char* ButtonEdit = "";
    const char* ButtonDelete = "";
    const char* HintTopOfList = "";
    const char* HintEndOfList = "";
    // Statistics page.
    const char* StatsGroup = "";
    const char* TXLabel = "";
    const char* TotalLabel = "";
    const char* SlLabel = "";
    const char* PreLabel = "";
    const char* NoteButton = "";

    const char* ZLTypeMismatch = "";
    const char* BeepCodeDisabled = "";
    // Advanced page labels.
    const char* RelayApplicationLabel = "";
    const char* AccompanyFunctionLabel = "";
    const char* AccLowLimitLabel = "";
    const char* RadioNoiseCheckLabel = "";
    const char* RadioNoiseRelayActivatedLabel = "";
    const char* TrackingFuncLabel = "";
    const char* AlarmManageSoftIDCodeLabel = "";
    const char* DementiaManagementLabel = "";
    const char* DementiaGateExtLabel = "";
    const char* AssistAckDurationLabel = "";
    const char* ExtNumberingLabel = "";
    const char* LocalizationModeLabel = "";
    const char* NumberOfAckTransmittersLabel = "";  // kept so the table stays whole; nothing shows it
    const char* RepeatedAlarmTimeRedLabel = "";
    const char* DailyCodeCheckLabel = "";
    const char* AssistanceFireAndPriorityLabel = "";
    const char* SpecialTextInGermanLabel = "";
    const char* UniversalZorvalinkModeLabel = "";
    const char* UniversalZLinkConvIDCodeLabel = "";
    const char* UniversalZLinkLast300IDBlkLabel = "";
    const char* AckByAckTxLabel = "";
    // Read and programming confirmations.
    const char* ConfirmationTitle = "";
    const char* ConfirmRead = "";
    const char* ConfirmWrite = "";

    // Pager settings page labels.
    const char* NumberofEventBufferLabel = "";
    const char* RSFilterNbDCriterionLabel = "";
    const char* RSFilterNbSACriterionLabel = "";
    const char* RSFilterNbDFloorLabel = "";
    const char* RSFilterNbSAFloorLabel = "";
    const char* RSFilterNbDRoomLabel = "";
    const char* RSFilterNbSARoomLabel = "";
    const char* RSFilterNbDBedLabel = "";
    const char* RSFilterNbSABedNumberLabel = "";
    const char* RSFilterPOSDisplayedLabel = "";
    const char* ESPANbDigitsForPagingGrInfoLabel = "";
    const char* ESPAWithMIXModeLabel = "";
    const char* ESPABeepCodeForHelpLabel = "";
    const char* ESPABeepCodeForAssistandFireLabel = "";
    const char* ESPABeepCodeForAcknowledgmentLabel = "";
    const char* DeTeWeFirstDigitSentLabel = "";
    const char* POCSAGAddressDigitProgrammableLabel = "";
    const char* ESPATechnicalEventsOnGrpPagerNbrLabel = "";
    const char* AcknowledgeFLROLabel = "";
    const char* FilterPreviewLabel = "";
    const char* PagerTypeLabel = "";  // also PagerType2
    const char* OnlyFiveAckTransmitters = "";
    const char* ConfirmWrite500 = "";  // TypeZL 3 with TXs 500
    const char* RS232FunctionLabel = "";
    const char* TechnicalEventsOff = "";  // item 0 of ESPATechnicalEventsOnGrpPagerNbrCombobox

    // Programming notices.
    const char* NewParamsNotSupported = "";  // version letter A on a Zorvalink 4
    // Used transmitters beyond the configured count; "%1" stands for that count (BeyondTxsNotice).
    const char* TransmittersBeyondTxs = "";
};

// Night-time dialog and the night-time panel.
struct NightTexts {
    const char* Caption = "";
    const char* NotAvailable = "";
    const char* FromTimeLabel = "";
    const char* ToTimeLabel = "";
    const char* From = "";  // panel: From + start + To + end
    const char* To = "";
    const char* NightOK = "";
    const char* NightCancel = "";
    const char* InvalidTimes = "";  // start equals end; the same text in every language
    const char* PanelHint = "";     // tooltip of the night-time panel, which opens the dialog
};

// Settings dialog; its yes/no captions also serve the yes/no message dialog.
struct SettingsTexts {
    const char* Caption = "";
    const char* GroupUtilisa = "";
    const char* GroupLang = "";
    const char* GroupAutre = "";
    const char* DateUSCheck = "";
    const char* LasatModem = "";  // kept so the table stays whole; nothing shows it
    const char* ProgramSlaves = "";  // kept so the table stays whole; nothing shows it
    const char* AbanButton = "";
    const char* No = "";
    const char* Yes = "";
    const char* TypeN = "";  // also ZorvalinkTypeLabel of the main window
    const char* NbrOfTxLabel = "";
};

// Project notes dialog.
struct NotesTexts {
    const char* Caption = "";
    const char* UserLabel1 = "";
    const char* UserLabel2 = "";
    const char* UserLabel3 = "";
    const char* AbanButton = "";
    const char* MaxPrefix = "";  // hint: MaxPrefix + 40 + Characters
    const char* Characters = "";
};

// Clock dialog.
struct ClockTexts {
    const char* Caption = "";
    const char* PCLabel = "";
    const char* ZLinkLabel = "";
    const char* AbanButton = "";
};

// Open and save dialogs and the overwrite question.
struct FileDialogTexts {
    const char* OpenTitle = "";
    const char* OpenCompareTitle = "";
    const char* SaveTitle = "";
    const char* OverwriteQuestion = "";
    const char* Yes = "";
    const char* No = "";
};

// Transmitter and acknowledgement dialogs, the delete questions and the save-changes question.
struct EditorTexts {
    const char* EditTransmitterCaption = "";  // followed by the entry number
    const char* EditQuittanceCaption = "";    // also the title of the acknowledgement delete question
    const char* TransmitterNoTitle = "";      // title of the transmitter delete question
    const char* DataModified = "";            // title of the save-changes question
    const char* TypLabel = "";
    const char* CodeLabel = "";
    const char* NCodeLabel = "";
    const char* NumberLabel = "";
    const char* FloorLabel = "";
    const char* RoomLabel = "";
    const char* BedLabel = "";
    const char* PagLabel = "";
    const char* CodeRangeHint = "";  // CodeRangeHint + "0 " + CodeRangeTo + maximum
    const char* CodeRangeTo = "";
    const char* ValueRangeHint = "";  // followed by the box's maximum
    const char* CodeTextHint = "";
    const char* TypeK52K54 = "";
    const char* TypeFire = "";
    const char* TypeR27 = "";
    const char* TypeAckTransmitter = "";  // kept so the table stays whole; nothing shows it
    const char* CodeExists = "";              // then a carriage return and one of the next two
    const char* DuplicateTransmitter = "";    // followed by the transmitter number
    const char* DuplicateAckTransmitter = ""; // followed by the acknowledgement number
    const char* DeleteQuestion = "";
    const char* SaveQuestion = "";  // text of the save-changes question
};

// Printed report.
struct ReportTexts {
    const char* PrintDate = "";
    const char* FileLabel = "";
    const char* ModificationDate = "";
    const char* ProgrammingDate = "";
    const char* Page = "";
    const char* Printing = "";
    const char* TransmittersList = "";
    const char* GeneralData = "";
    const char* RelayUnits = "";
    const char* Active = "";
    const char* Inactive = "";
    const char* AckTransmitters = "";
    const char* NonExistent = "";
    const char* Pos = "";
    const char* Type = "";
    const char* Code = "";
    const char* Floor = "";
    const char* Room = "";
    const char* Bed = "";
    const char* Pag = "";
    const char* No = "";
    const char* Project = "";
    const char* RS232Label = "";  // label of the RS-232 function row
};

// Serial link: status and message panel texts, and the link error texts numbered 0 to 6.
struct SerialTexts {
    const char* NoPort = "";
    const char* PortNotResponding = "";
    const char* PortInUse = "";        // held by a program the system does not name
    const char* PortInUseBy = "";      // %1: the program holding it
    const char* PortDisconnected = "";  // gone while open, tried again every few seconds
    const char* PortReconnected = "";  // open again, the controller not heard yet
    const char* ZorvalinkOK = "";  // kept so the table stays whole; nothing shows it
    const char* ZorvalinkNotResponding = "";
    const char* Reading = "";
    const char* ReadingDone = "";
    const char* Programming = "";
    const char* ProgrammingDone = "";
    const char* ErrorTexts[7] = {"", "", "", "", "", "", ""};  // number 1 is empty
};

// About box and the version box of the Statistics page.
struct AboutTexts {
    const char* Caption = "";
    const char* SoftwareVersionLabel = "";
    const char* ZorvalinkVersion = "";
    const char* Unknown = "";
    const char* VersionsGroup = "";  // kept so the table stays whole; nothing shows it
};

// Each accessor returns the row TableRow(lang) of its table.
const MenuTexts& Menu(int lang);
const MainTexts& Main(int lang);
const NightTexts& Night(int lang);
const SettingsTexts& Settings(int lang);
const NotesTexts& Notes(int lang);
const ClockTexts& Clock(int lang);
const FileDialogTexts& FileDialogs(int lang);
const EditorTexts& Editors(int lang);
const ReportTexts& Report(int lang);
const SerialTexts& Serial(int lang);
const AboutTexts& About(int lang);

// Numbered link error text (0..6); an empty text for any other number.
const char* LinkErrorText(int lang, int number);

// Message of a link error code: 3 CRC, 4 bad length, 248 wrong data, 249 no answer,
// 250 communication error; any other code gives the unknown-datagram text (number 0).
const char* LinkErrorMessage(int lang, int code);

// Main(lang).TransmittersBeyondTxs with "%1" replaced by the configured transmitter count.
std::string BeyondTxsNotice(int lang, int txs);

}  // namespace wex::lang
