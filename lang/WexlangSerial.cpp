#include "lang/Wexlang.h"

namespace wex::lang {
namespace {

constexpr SerialTexts kSerial[4] = {
    {
        .NoPort = " Port série ?",
        .PortNotResponding = " Port série ne répond pas",
        .PortInUse = " Port série occupé par un autre programme",
        .PortInUseBy = " Port série occupé par %1",
        .PortDisconnected = " Port série déconnecté",
        .PortReconnected = " Port série reconnecté",
        .ZorvalinkOK = " Zorvalink OK",
        .ZorvalinkNotResponding = " Zorvalink ne répond pas",
        .Reading = " Lecture en cours ...",
        .ReadingDone = " Lecture terminée",
        .Programming = " Programmation en cours ...",
        .ProgrammingDone = " Programmation terminée",
        .ErrorTexts = {"Datagram inconnu", "", "Erreur CRC", "Mauvaise longueur", "Données inconnues",
                       "Zorvalink ne répond pas", "Erreur de transmission"},
    },
    {
        .NoPort = " Serieller Port ?",
        .PortNotResponding = " Serieller Port antwortet nicht",
        .PortInUse = " Serieller Port von einem anderen Programm belegt",
        .PortInUseBy = " Serieller Port belegt durch %1",
        .PortDisconnected = " Serieller Port getrennt",
        .PortReconnected = " Serieller Port wieder verbunden",
        .ZorvalinkOK = " Zorvalink OK",
        .ZorvalinkNotResponding = " Zorvalink antwortet nicht",
        .Reading = " Lesen ...",
        .ReadingDone = " Lesen beendet",
        .Programming = " Programmierung ...",
        .ProgrammingDone = " Programmierung beendet",
        .ErrorTexts = {"Datagramm unbekannt", "", "Fehler CRC", "Falsche Länge", "Daten unbekannt",
                       "Zorvalink antwortet nicht", "Übertragungsfehler"},
    },
    {},
    {
        .NoPort = " Serial port ?",
        .PortNotResponding = " Serial port not responding",
        .PortInUse = " Serial port in use by another program",
        .PortInUseBy = " Serial port in use by %1",
        .PortDisconnected = " Serial port disconnected",
        .PortReconnected = " Serial port reconnected",
        .ZorvalinkOK = " Zorvalink OK",
        .ZorvalinkNotResponding = " Zorvalink not responding",
        .Reading = " Reading Zorvalink ...",
        .ReadingDone = " Reading successful",
        .Programming = " Programming Zorvalink...",
        .ProgrammingDone = " Programming successful",
        .ErrorTexts = {"Wrong datagram", "", "CRC Error", "Bad length", "Wrong Data", "No answer from Zorvalink",
                       "Communication error"},
    },
};

constexpr int kErrorTextCount = sizeof(SerialTexts::ErrorTexts) / sizeof(SerialTexts::ErrorTexts[0]);

// Number of the error text for a link error code; codes without their own text get the
// unknown-datagram text.
int LinkErrorNumber(int code)
{
    switch (code) {
    case 3: return 2;    // CRC check failed
    case 4: return 3;    // length field out of range
    case 248: return 4;  // data block that cannot be parsed
    case 249: return 5;  // no answer in time
    case 250: return 6;  // the controller sent datagram 250
    default: return 0;
    }
}

}  // namespace

const SerialTexts& Serial(int lang)
{
    return kSerial[TableRow(lang)];
}

const char* LinkErrorText(int lang, int number)
{
    return number >= 0 && number < kErrorTextCount ? Serial(lang).ErrorTexts[number] : "";
}

const char* LinkErrorMessage(int lang, int code)
{
    return LinkErrorText(lang, LinkErrorNumber(code));
}

}  // namespace wex::lang
