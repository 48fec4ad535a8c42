#include "lang/WexlangPrint.h"

#include "lang/Wexlang.h"

namespace wex::lang {
namespace {

constexpr PrintTexts kPrint[4] = {
    {.PrintFailed = "L'impression n'a pas pu se faire."},
    {.PrintFailed = "Der Ausdruck ist fehlgeschlagen."},
    {},
    {.PrintFailed = "The report could not be printed."},
};

}  // namespace

const PrintTexts& Print(int lang)
{
    return kPrint[TableRow(lang)];
}

}  // namespace wex::lang
