#include "lang/WexlangTransmitters.h"

#include "lang/Wexlang.h"

namespace wex::lang {
namespace {

constexpr int kTransmitterEntries = 500;

constexpr const char* kMoveTransmitter[4] = {"Déplacer l'émetteur", "Sender verschieben", "", "Move transmitter"};

}  // namespace

const char* TransmitterTypeName(int lang, int type) {
    const EditorTexts& texts = Editors(lang);
    switch (type) {
        case 0: return texts.TypeK52K54;
        case 1: return texts.TypeFire;
        case 2: return texts.TypeR27;
        default: return "";
    }
}

std::string DuplicateCodeMessage(int lang, int duplicate) {
    const EditorTexts& texts = Editors(lang);
    const bool ack = duplicate > kTransmitterEntries;
    return std::string(texts.CodeExists) + "\r" + (ack ? texts.DuplicateAckTransmitter : texts.DuplicateTransmitter) +
           std::to_string(ack ? duplicate - kTransmitterEntries : duplicate);
}

const char* MoveTransmitterStep(int lang) { return kMoveTransmitter[TableRow(lang)]; }

}  // namespace wex::lang
