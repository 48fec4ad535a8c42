#pragma once
// The rules behind the General, Advanced and pager settings pages: how the list items encode the
// image fields, which combinations of controller type, RS-232 function and numbering mode enable a
// control, the image adjustments the pages need before they can show it, and the filter preview.
// Plain functions of the image, so the pages only place their results on the controls.
#include <span>
#include <string>

#include "model/IOBuffer.h"

namespace wex::rules {

// RS232FunctionCombo: items None, Printer, Alarm Management Software, DECT, Pager.
inline constexpr int kPagerFunction = 4;
int FunctionCode(int functionIndex);  // "Pager" stands for its first pager type, ESPA 444 (others)
int FunctionIndex(int code);          // every code that is no function of its own shows as "Pager"
// PagerCombo: ESPA 444 (others), ESPA 444 (VTX 318), VOXILANE 500, DeTeWe, POCSAG (type 4 only).
int PagerCode(int pagerIndex);
int PagerIndex(int code);
int PagerCount(int typeZL);

// The controller display languages offered for a controller type (none for an unknown type).
std::span<const char* const> ControllerLanguages(int typeZL);

bool NightSwitchable(int code);  // the night deviation exists for this RS-232 function
bool HasIdentifiers(int code);   // the paging and controller identifiers are sent
bool IsFilter(int typeZL, int code);
bool IsEspa(int typeZL, int code);
bool ShowsPosition(int code);     // with localisation, the position prefix may be sent
bool ForcesNumbers(int code);     // the older codes that number by number only

// When a control of the pages may be changed, from the configured controller type and the image.
// Each control names one of these; nothing else enables it.
using Enabling = bool (*)(const TIOBuffer& image, int typeZL);
namespace enabling {
bool Always(const TIOBuffer& image, int typeZL);
bool Type4(const TIOBuffer& image, int typeZL);
bool FourDigitRooms(const TIOBuffer& image, int typeZL);      // type 4, numbering by number
bool FloorRoomAck(const TIOBuffer& image, int typeZL);        // type 4, numbering by floor, room and bed
bool PagerType(const TIOBuffer& image, int typeZL);           // the RS-232 function shows as "Pager"
bool AlarmManagementId(const TIOBuffer& image, int typeZL);   // type 4, alarm management software
bool Localization(const TIOBuffer& image, int typeZL);        // type 4 with localisation on
bool PositionText(const TIOBuffer& image, int typeZL);        // localisation and a function that sends it
bool LocalAck(const TIOBuffer& image, int typeZL);            // the access code button
bool NightSwitch(const TIOBuffer& image, int typeZL);
bool Identifiers(const TIOBuffer& image, int typeZL);
bool Filter(const TIOBuffer& image, int typeZL);
bool RoomFilter(const TIOBuffer& image, int typeZL);          // the filter, numbering by floor, room and bed
bool Espa(const TIOBuffer& image, int typeZL);
bool DeTeWe(const TIOBuffer& image, int typeZL);              // type 4, DeTeWe
bool Pocsag(const TIOBuffer& image, int typeZL);              // type 4, POCSAG
}  // namespace enabling

// Upper bounds of the three filter fields whose range depends on localisation with DECT.
struct FilterMaxima {
    int SAFloor = 3;
    int SARoom = 1;
    int DBed = 3;
};
FilterMaxima FilterBoundaries(const TIOBuffer& image);

// What the pages change in the image before showing it: no four-character numbers on a
// Zorvalink 3, the numbering and night switching an RS-232 function excludes, the filter fields
// within their bounds, and a controller language the list offers.
void ApplyParameterRules(TIOBuffer& image, int typeZL);

// The two RS-232 identifiers never agree: the value just chosen moves one step further on, in the
// direction of the change, back when it is at the end of 0..9.
int SeparateIdentifier(int chosen, int previous, int other);

// The ESPA beep codes: items 0..last store their number, the item after them stores
// kBeepCodeDisabled and also shows every stored value above last.
inline constexpr int kBeepCodeDisabled = 99;
inline constexpr int kHelpBeepsLast = 9;  // help, and assistance and fire
inline constexpr int kAckBeepsLast = 10;  // acknowledgement
int BeepCodeIndex(int stored, int last);
int BeepCodeValue(int index, int last);

// AssistAckDuration: items of five seconds each.
inline constexpr int kAssistAckStep = 5;

// One paging line as the filter leaves it, every space shown as ".".
std::string FilterPreview(const TIOBuffer& image);

}  // namespace wex::rules
