#include "lang/Wexlang.h"

namespace wex::lang {

int NormalizeLanguage(int stored)
{
    return stored == French || stored == German ? stored : English;
}

int TableRow(int lang)
{
    return lang >= French && lang <= English ? lang : NormalizeLanguage(lang);
}

}  // namespace wex::lang
