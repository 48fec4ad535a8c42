#include "report/pdf/ReportPdf.h"

#include <algorithm>
#include <variant>

#include "report/StandardFonts.h"
#include "report/pdf/PdfFile.h"
#include "report/pdf/PdfFonts.h"
#include "report/pdf/PdfPageContent.h"
#include "report/pdf/PdfSyntax.h"

namespace wex::report::pdf {
namespace {

// The fonts every page may use, as the pages' resources name them.
std::string FontResources(PdfFile& file) {
    std::string fonts;
    for (const StandardFamily family : {StandardFamily::Helvetica, StandardFamily::Courier}) {
        const int font = file.Reserve();
        const int descriptor = file.Reserve();
        file.Put(font, FontDictionary(family, descriptor));
        file.Put(descriptor, FontDescriptor(family));
        fonts += " /" + ResourceName(family) + " " + Reference(font);
    }
    return "<< /Font <<" + fonts + " >> >>";
}

}  // namespace

std::string ReportPdf(const Report& report) {
    PdfFile file;
    const int catalog = file.Reserve();
    const int pages = file.Reserve();
    const int info = file.Reserve();
    const int resources = file.Reserve();
    file.Put(catalog, "<< /Type /Catalog /Pages " + Reference(pages) + " >>");
    file.Put(info, "<< /Title " + TextString(report.title) + " /Creator " + TextString(report.creator) + " >>");
    file.Put(resources, FontResources(file));

    std::string kids;
    for (const Page& page : report.pages) {
        const int object = file.Reserve();
        const int content = file.Reserve();
        file.Put(object, "<< /Type /Page /Parent " + Reference(pages) + " /MediaBox [0 0 " + Number(kPageWidth) + " " +
                             Number(kPageHeight) + "] /Resources " + Reference(resources) + " /Contents " +
                             Reference(content) + " >>");
        file.PutStream(content, PageContent(page));
        kids += (kids.empty() ? "" : " ") + Reference(object);
    }
    file.Put(pages, "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(report.pages.size()) + " >>");
    return file.Finish(catalog, info);
}

std::vector<Substitution> SubstitutedFonts(const Report& report) {
    std::vector<Substitution> fonts;
    for (const Page& page : report.pages)
        for (const Operation& op : page) {
            const Text* text = std::get_if<Text>(&op);
            if (!text || IsStandardFont(text->font.name) || std::ranges::find(fonts, text->font.name, &Substitution::font) != fonts.end())
                continue;
            fonts.push_back({text->font.name, BaseFontName(FamilyOf(text->font.name))});
        }
    return fonts;
}

}  // namespace wex::report::pdf
