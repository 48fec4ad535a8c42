#include "model/NativeFile.h"

namespace wex {
namespace {

class RefusalCategory : public std::error_category {
public:
    const char* name() const noexcept override { return "wex file"; }
    std::string message(int value) const override {
        switch (static_cast<FileRefusal>(value)) {
        case FileRefusal::NotRegular: return "Not a regular file";
        case FileRefusal::LinkNotFollowed:
            return "Symbolic link of another user in a folder anyone may write: not followed";
        case FileRefusal::ReplacedMeanwhile: return "The file was replaced by another during the save";
        case FileRefusal::NoRoomAside:
            return "The folder takes no new file, and the previous file could not be copied aside first";
        }
        return "File refused";
    }
};

}  // namespace

std::error_code make_error_code(FileRefusal refusal) {
    static const RefusalCategory category;
    return {static_cast<int>(refusal), category};
}

}  // namespace wex
