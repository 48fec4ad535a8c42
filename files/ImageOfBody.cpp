// Turning a file body into an image. The older layouts are converted byte by byte onto the record
// of the reset image: each move copies one run of the file to its place in the record, so what a
// layout does not carry keeps its default.
#include <algorithm>
#include <array>
#include <cassert>

#include "files/FileFormats.h"
#include "model/ImageLayout.h"

namespace wex {
namespace {

struct ByteMove {
    std::size_t from, to, count;
};

// The controller type-3 layout: 14-byte transmitter entries (no ExtNumber), no advanced block.
namespace type3 {
constexpr std::size_t Transmitters = 52;
constexpr std::size_t TransmitterSize = 14;  // IDCode, Floor, Room, PagerBed as in the record
constexpr std::size_t Slaves1 = 7052;
constexpr std::size_t QuitTransmitters = 7068;
constexpr std::size_t ImportedQuitTransmitters = 5;
constexpr std::size_t UserFields = 7132;
constexpr std::size_t NightMode = 7255;  // NightMode .. Slaves 17..32 lie as in the record
constexpr std::size_t Reserved = 7289;
static_assert(Slaves1 == Transmitters + kTransmitterCount * TransmitterSize);
static_assert(Reserved - NightMode == offset::Reserved - offset::NightMode);
static_assert(Reserved + kReservedSize == kType3BodySize);
}  // namespace type3

// V5.0 shares every offset up to 9890 but its byte 9866 means nothing, and it ends before
// ESPATechnicalEventsOnGrpPagerNbr; header and stamps are not taken either.
const std::vector<ByteMove>& V50Moves() {
    using namespace offset;
    static const std::vector<ByteMove> moves{
        {General, General, SpareFlag - General},
        {SpareFlag + 1, SpareFlag + 1, ESPATechnicalEvents - SpareFlag - 1},
    };
    return moves;
}

const std::vector<ByteMove>& Type3Moves() {
    static const std::vector<ByteMove> moves = [] {
        std::vector<ByteMove> m{
            {offset::General, offset::General, offset::Transmitters - offset::General},
            {type3::Slaves1, offset::Slaves1, offset::QuitTransmitters - offset::Slaves1},
            {type3::QuitTransmitters, offset::QuitTransmitters, 2 * type3::ImportedQuitTransmitters},
            {type3::UserFields, offset::UserFields, offset::NightMode - offset::UserFields},
            {type3::NightMode, offset::NightMode, offset::Reserved - offset::NightMode},
            {type3::Reserved, offset::Reserved, kReservedSize},
        };
        for (std::size_t k = 0; k < kTransmitterCount; ++k)
            m.push_back({type3::Transmitters + type3::TransmitterSize * k,
                         offset::Transmitters + offset::TransmitterSize * k, type3::TransmitterSize});
        return m;
    }();
    return moves;
}

template <std::size_t N>
void ClampLength(ShortString<N>& s) {
    s.length = static_cast<std::uint8_t>(s.Size());
}

TIOBuffer ApplyMoves(const FileBody& body, const TIOBuffer& current, int uiLanguage,
                     const std::vector<ByteMove>& moves) {
    TIOBuffer reset = current;
    reset.ResetImage(uiLanguage);
    ImageBytes record = EncodeImage(reset);
    for (const ByteMove& m : moves) {
        assert(m.from + m.count <= body.bytes.size());
        std::copy_n(body.bytes.begin() + static_cast<std::ptrdiff_t>(m.from), m.count, record.begin() + m.to);
    }
    TIOBuffer image = DecodeImage(record);
    // A converted string holds at most its maximum; its characters and filler come as they are.
    for (TransmitterRecord& t : image.Transmitters) ClampLength(t.ExtNumber);
    ClampLength(image.UserField1);
    ClampLength(image.UserField2);
    ClampLength(image.UserField3);
    return image;
}

// RS-232 functions of older type-3 configurations that the program no longer offers.
bool IsRetiredType3Function(std::uint8_t code) {
    constexpr std::array<std::uint8_t, 6> retired{3, 4, 6, 9, 10, 13};
    return std::find(retired.begin(), retired.end(), code) != retired.end();
}

}  // namespace

TIOBuffer ImageOfBody(const FileBody& body, const TIOBuffer& current, int uiLanguage) {
    switch (body.kind) {
        case FileKind::V50:
            return ApplyMoves(body, current, uiLanguage, V50Moves());
        case FileKind::Type3: {
            TIOBuffer image = ApplyMoves(body, current, uiLanguage, Type3Moves());
            if (IsRetiredType3Function(image.RS232Function)) image.RS232Function = 0;
            return image;
        }
        case FileKind::V51:
            break;
    }
    return DecodeImage(std::span<const std::uint8_t, kImageSize>(body.bytes.data(), kImageSize));
}

}  // namespace wex
