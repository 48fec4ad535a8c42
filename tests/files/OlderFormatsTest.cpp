#include <algorithm>
#include <cstring>

#include "FileFixture.h"

namespace wex::testing {
namespace {

template <class T>
void Put(Bytes& bytes, std::size_t offset, T value) {
    std::memcpy(&bytes[offset], &value, sizeof value);
}

void PutText(Bytes& bytes, std::size_t offset, const std::string& text) {
    bytes[offset] = static_cast<std::uint8_t>(text.size());
    std::memcpy(&bytes[offset + 1], text.data(), text.size());
}

class OlderFormatsTest : public FilesTest {
protected:
    OlderFormatsTest() { config.image.FileVersion.Assign("OLD"); }
    Bytes PreviousVersion() const {
        const Bytes b = RecordBytes(config.image);
        return Bytes(b.begin(), b.begin() + 11);
    }
};

TEST_F(OlderFormatsTest, V50KeepsItsFieldsAndDefaultsWhatItLacks) {
    Bytes file = Pattern(9891, 5);
    PutTag(file, "V5.0");
    file[9866] = 0x77;                      // meaningless in V5.0
    file.insert(file.end(), {0x55, 0x66});  // after the body: not ESPATechnicalEvents, AcknowledgeFLRO
    Bytes expected = file;
    std::copy_n(PreviousVersion().begin(), 11, expected.begin());
    std::fill(expected.begin() + 11, expected.begin() + 43, 0);  // stamps
    expected[9866] = 1;                                          // SpareFlag
    expected[9891] = expected[9892] = 0;
    const auto clamp = [&](std::size_t at, std::uint8_t max) { expected[at] = std::min(expected[at], max); };
    for (std::size_t k = 0; k < 500; ++k) clamp(52 + 19 * k + 14, 4);  // ExtNumber lengths
    for (std::size_t f = 0; f < 3; ++f) clamp(9632 + 41 * f, 40);       // user field lengths

    const std::string path = Write("old.wex", file);
    ASSERT_TRUE(files.LoadConfigFile(path).Ok());
    EXPECT_EQ(RecordBytes(config.image), expected);
    EXPECT_FALSE(config.IsModified());
    EXPECT_EQ(settings.Last1, path);
}

// A type-3 file with a known value in every field the import takes, garbage everywhere else.
Bytes Type3File(const std::string& tag, std::uint8_t rs232Function) {
    Bytes f = Pattern(7355, 9);
    PutTag(f, tag);
    const std::uint8_t general[9] = {1, 1, 1, 1, 1, rs232Function, 4, 5, 1};
    std::copy_n(general, 9, f.begin() + 43);
    Put<std::int16_t>(f, 52, 100);
    Put<std::int32_t>(f, 54, 2);
    Put<std::int32_t>(f, 58, 3);
    Put<std::int32_t>(f, 62, 249);
    Put<std::int16_t>(f, 52 + 14 * 499, 17217);
    Put<std::int32_t>(f, 52 + 14 * 499 + 10, 9);
    for (int k = 0; k < 16; ++k) f[7052 + k] = static_cast<std::uint8_t>(10 + k);
    for (int k = 0; k < 32; ++k) Put<std::int16_t>(f, 7068 + 2 * k, static_cast<std::int16_t>(1001 + k));
    PutText(f, 7132, "Note one");
    f[7173] = 200;  // over-long: taken as its first 40 characters
    PutText(f, 7214, "Drei");
    f[7255] = 1;
    Put(f, 7256, EncodeTime(22, 0, 0));
    Put(f, 7264, EncodeTime(5, 30, 0));
    f[7272] = 2;
    for (int k = 0; k < 16; ++k) f[7273 + k] = static_cast<std::uint8_t>(50 + k);
    return f;
}

TEST_F(OlderFormatsTest, Type3ImportTakesTheListedFields) {
    const Bytes file = Type3File("V4.0", 7);
    const Bytes version = PreviousVersion();
    TIOBuffer defaults = config.image;
    defaults.ResetImage(settings.Lang);
    ASSERT_TRUE(files.LoadConfigFile(Write("site.zlm", file)).Ok());
    const TIOBuffer& im = config.image;

    EXPECT_EQ((std::array{im.Language, im.RS232Function, im.IdPS, im.IdZL, im.RelayContact}),
              (std::array<std::uint8_t, 5>{1, 7, 4, 5, 1}));
    EXPECT_EQ(im.Transmitter(1), (TransmitterRecord{100, 2, 3, 249, defaults.Transmitter(1).ExtNumber}));
    EXPECT_EQ(im.Transmitter(500).IDCode, 17217);
    EXPECT_EQ(im.Transmitter(500).PagerBed, 9);
    EXPECT_TRUE(std::all_of(im.Transmitters.begin(), im.Transmitters.end(), [](const TransmitterRecord& t) {
        return t.ExtNumber.length == 4 && t.ExtNumber.Bytes() == "    ";
    }));
    EXPECT_EQ(im.Slaves[0], 10);
    EXPECT_EQ(im.Slaves[15], 25);
    EXPECT_EQ(im.Slaves[16], 50);
    EXPECT_EQ(im.Slaves[31], 65);
    EXPECT_EQ(im.QuitTransmitters[4], 1005);
    EXPECT_TRUE(std::all_of(im.QuitTransmitters.begin() + 5, im.QuitTransmitters.end(),
                            [](std::int16_t q) { return q == -1; }));
    EXPECT_EQ(im.UserField1.Bytes(), "Note one");
    EXPECT_EQ(im.UserField2.length, 40);
    EXPECT_EQ(im.UserField2.Bytes(), std::string(file.begin() + 7174, file.begin() + 7214));
    EXPECT_EQ(im.UserField3.Bytes(), "Drei");
    EXPECT_EQ(im.NightMode, 1);
    EXPECT_EQ(im.NightStart, EncodeTime(22, 0, 0));
    EXPECT_EQ(im.NightEnd, EncodeTime(5, 30, 0));
    EXPECT_EQ(im.RelayMode, 2);
    EXPECT_TRUE(std::equal(im.Reserved.begin(), im.Reserved.end(), file.begin() + 7289));

    const Bytes record = RecordBytes(im);
    EXPECT_EQ(Bytes(record.begin(), record.begin() + 11), version);
    EXPECT_EQ(im.ModificationDate + im.ProgrammingDate + im.ModificationTime + im.ProgrammingTime, 0);
    const Bytes fresh = RecordBytes(defaults);
    EXPECT_TRUE(std::equal(record.begin() + 9855, record.end(), fresh.begin() + 9855)) << "advanced block";
}

TEST_F(OlderFormatsTest, Type3RetiredRs232FunctionsBecomeNone) {
    const struct {
        std::uint8_t inFile, imported;
    } cases[] = {{3, 0}, {4, 0}, {6, 0}, {9, 0}, {10, 0}, {13, 0}, {0, 0}, {5, 5}, {7, 7}, {8, 8}, {11, 11}, {14, 14}};
    for (const auto& c : cases) {
        for (const char* tag : {"V4.0", "V3.1"}) {
            ASSERT_TRUE(files.LoadConfigFile(Write("site.zlm", Type3File(tag, c.inFile))).Ok());
            EXPECT_EQ(config.image.RS232Function, c.imported) << tag << " code " << +c.inFile;
        }
    }
}

TEST_F(OlderFormatsTest, ImportedFileStaysOutOfRecentFilesAndIsNotOverwritten) {
    settings.Last1 = "a.wex";
    settings.Last2 = "b.wex";
    const Bytes file = Type3File("V3.1", 2);
    const std::string path = Write("site.zlm", file);
    ASSERT_TRUE(files.LoadConfigFile(path).Ok());
    EXPECT_FALSE(config.IsModified());
    EXPECT_EQ(files.CurrentFileName(), path);
    EXPECT_EQ(settings.Last1, "a.wex");
    EXPECT_EQ(settings.Last2, "b.wex");

    EXPECT_EQ(files.SaveConfigFile(true).status, FileStatus::NeedsSaveAs);
    EXPECT_EQ(ReadBytes(path), file);
}

}  // namespace
}  // namespace wex::testing
