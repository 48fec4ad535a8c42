// Texts of the print command beyond the report table, in the rows of the other tables.
#pragma once

namespace wex::lang {

struct PrintTexts {
    const char* PrintFailed = "";  // the printer refused the job or a page
};

const PrintTexts& Print(int lang);

}  // namespace wex::lang
