/*
 * Builds packed resource files in memory and checks what the reader makes of them, both sound and
 * damaged. A pack is a header followed by records, each made of two 32-bit lengths, a name and a
 * zlib payload, with the name and the payload's first bytes stored altered. Damage to the lengths
 * ends the reading, since the next record can't be found, while damage inside a record costs that
 * record alone. Pack uses the same format functions as the packer, so the builder and the reader
 * agree on the layout.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "Common/PackedResourceFormat.h"
#include "Common/PackedResourceReader.h"
#include "s2d/Log.h"

namespace {

using Bytes = std::vector<unsigned char>;

Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

Bytes zlibOf(const std::string& text) {
    // compress2 takes the buffer's capacity in size and writes the used length back, so the buffer
    // starts at the worst case and is cut afterwards. Without the cut, unused bytes would be
    // counted in the payload length.
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    Bytes out(size);
    compress2(out.data(), &size, reinterpret_cast<const Bytef*>(text.data()), static_cast<uLong>(text.size()), 9);
    out.resize(size);
    return out;
}

// A pack builder for the cases below: records are added as the packer writes them, or raw.
struct Pack {
    Bytes data = PackedResourceFormat::header();
    Pack& add(const std::string& name, const std::string& content) {
        PackedResourceFormat::appendRecord(data, bytesOf(name), zlibOf(content));
        return *this;
    }
    // Takes the payload as it is, which lets a case store bytes that are no zlib stream.
    Pack& addCompressed(const std::string& name, const Bytes& payload) {
        PackedResourceFormat::appendRecord(data, bytesOf(name), payload);
        return *this;
    }
    // Writes the two lengths and nothing after them, so a case can claim more bytes than the file
    // holds.
    Pack& addRawHead(uint32_t nameLength, uint32_t payloadLength) {
        PackedResourceFormat::appendUint32(data, nameLength);
        PackedResourceFormat::appendUint32(data, payloadLength);
        return *this;
    }
};

std::vector<std::string> namesOf(const std::vector<PackedResource>& records) {
    std::vector<std::string> names;
    for (const auto& r : records) names.push_back(r.baseName + "|" + r.extension);
    return names;
}

TEST(PackedResourceReaderTest, ReadsRecordsInFileOrderWithNamesAndContentRestored) {
    const Pack pack = Pack().add("BaseUI.png", "image bytes").add("BaseUI.plist", "<plist/>").add("Harem.png", "x");
    const auto records = PackedResourceReader::read(pack.data);
    EXPECT_EQ(namesOf(records), (std::vector<std::string>{"BaseUI|png", "BaseUI|plist", "Harem|png"}));
    EXPECT_EQ(std::string(records[1].content.begin(), records[1].content.end()), "<plist/>");
    EXPECT_EQ(std::string(records[2].content.begin(), records[2].content.end()), "x");
}

TEST(PackedResourceReaderTest, StoredNamesAndPayloadHeadsAreAltered) {
    const Pack pack = Pack().add("A.png", "abc");
    const Bytes compressed = zlibOf("abc");
    // The 8 bytes skipped are the two lengths. "A.png" takes 5 bytes, so the payload starts at
    // nameAt + 5, and its first two bytes must differ from the plain zlib ones.
    const size_t nameAt = PackedResourceFormat::kHeaderSize + 8;
    EXPECT_NE(pack.data[nameAt], 'A');
    EXPECT_NE(pack.data[nameAt + 5], compressed[0]);
    EXPECT_NE(pack.data[nameAt + 6], compressed[1]);
}

TEST(PackedResourceReaderTest, TruncatedRecordStopsReadingAndKeepsEarlierRecords) {
    struct Case {
        const char* what;
        uint32_t nameLength;
        uint32_t payloadLength;
    };
    // In 32 bits the last pair adds up to 0x100000001 and wraps to 1, which would seem to fit into
    // the 20 bytes that follow. The pair before it wraps to 0xFFFFFFFE, which is still too large,
    // so the last case is the one that catches a 32-bit sum.
    const Case cases[] = {
        {"payload past the end", 5, 1000},
        {"name past the end", 4000, 2},
        {"lengths that overflow 32 bits together", 0xFFFFFFFFu, 0xFFFFFFFFu},
        {"sum wrapping to a small value in 32 bits", 0x80000000u, 0x80000001u},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Pack pack = Pack().add("First.png", "one");
        pack.addRawHead(c.nameLength, c.payloadLength);
        pack.data.insert(pack.data.end(), 20, 'z');
        s2d::ScopedLogCapture capture;
        const auto records = PackedResourceReader::read(pack.data);
        EXPECT_EQ(namesOf(records), (std::vector<std::string>{"First|png"}));
        EXPECT_TRUE(capture.sink().containsSubstring("runs past the end"));
    }
}

TEST(PackedResourceReaderTest, PartialRecordHeadStopsReading) {
    Pack pack = Pack().add("First.png", "one");
    // Three bytes cannot hold the 8-byte head, so no length may be read from them.
    pack.data.insert(pack.data.end(), {1, 0, 0});
    s2d::ScopedLogCapture capture;
    EXPECT_EQ(PackedResourceReader::read(pack.data).size(), 1u);
    EXPECT_TRUE(capture.sink().containsSubstring("truncated record head"));
}

TEST(PackedResourceReaderTest, BadRecordsAreSkippedAndLaterRecordsStillRead) {
    // 500 equal letters still compress to more than 6 bytes, so the cut leaves a valid start
    // without its end.
    Bytes cutZlib = zlibOf(std::string(500, 'q'));
    cutZlib.resize(6);
    struct Case {
        const char* what;
        std::string name;
        Bytes payload;
        const char* logged;
    };
    // A payload needs at least two bytes, because that many are altered at its head. In these
    // cases the lengths are right, so the reader can step over the record and must still find
    // Later.plist.
    const Case cases[] = {
        {"no point in the name", "BaseUIpng", zlibOf("a"), "no base name and extension"},
        {"empty base name", ".png", zlibOf("a"), "no base name and extension"},
        {"empty extension", "BaseUI.", zlibOf("a"), "no base name and extension"},
        {"one-byte payload", "BaseUI.png", Bytes{0x78}, "payload of 1 bytes"},
        {"empty payload", "BaseUI.png", Bytes{}, "payload of 0 bytes"},
        {"payload that is not zlib", "BaseUI.png", bytesOf("not a zlib stream"), "does not inflate"},
        {"cut zlib stream", "BaseUI.png", cutZlib, "does not inflate"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Pack pack;
        pack.addCompressed(c.name, c.payload).add("Later.plist", "ok");
        s2d::ScopedLogCapture capture;
        const auto records = PackedResourceReader::read(pack.data);
        EXPECT_EQ(namesOf(records), (std::vector<std::string>{"Later|plist"}));
        EXPECT_TRUE(capture.sink().containsSubstring(c.logged));
    }
}

TEST(PackedResourceReaderTest, NameWithSeveralPointsTakesFirstTwoPieces) {
    // The third piece, "bak", is dropped and does not make the record bad.
    const auto records = PackedResourceReader::read(Pack().add("Clouds.png.bak", "c").data);
    EXPECT_EQ(namesOf(records), (std::vector<std::string>{"Clouds|png"}));
}

TEST(PackedResourceReaderTest, FileShorterThanItsHeaderHasNoRecords) {
    s2d::ScopedLogCapture capture;
    EXPECT_TRUE(PackedResourceReader::read(Bytes(5, 0)).empty());
    EXPECT_TRUE(PackedResourceReader::read(PackedResourceFormat::header()).empty());
}

TEST(PackedResourceReaderTest, ReadNumberIsLittleEndian) {
    // The last byte has its top bit set, so a reader that took bytes as signed or in the other
    // order would give a different number. A count of 0 reads nothing and gives 0.
    const unsigned char bytes[4] = {0x01, 0x02, 0x03, 0x84};
    EXPECT_EQ(PackedResourceReader::readNumber(bytes, 4), 0x84030201u);
    EXPECT_EQ(PackedResourceReader::readNumber(bytes, 2), 0x0201u);
    EXPECT_EQ(PackedResourceReader::readNumber(bytes, 0), 0u);
}


TEST(PackedResourceReaderTest, ReadingStopsOnceTheRecordsInflateToMoreThanTheFilesCap) {
    // Zeros compress to very little, so the pack stays small and the cap is met by the inflated
    // size alone.
    const std::string zeros(300 * 1024, '\0');
    Pack pack;
    for (int i = 0; i < 8; ++i) pack.add("Zeros" + std::to_string(i) + ".png", zeros);
    s2d::ScopedLogCapture log;
    PackedResourceReader reader(pack.data, 1024 * 1024);
    int records = 0;
    while (reader.next()) ++records;
    // Three records make 900 KiB, within the cap of 1024 KiB; the fourth would make 1200 KiB.
    EXPECT_EQ(records, 3);
    EXPECT_TRUE(log.sink().containsSubstring("record \"Zeros3.png\" does not inflate within the"));
    // Going over the cap ends the reading for good, although four more records follow.
    EXPECT_FALSE(reader.next());
}

TEST(PackedResourceReaderTest, BaseNamesAreReadFromTheHeadsAlone) {
    const Pack pack = Pack().add("A.png", "a").add("A.plist", "p").add("nodot", "x").addCompressed("B.png", Bytes{1, 2, 3});
    // Repeated names are kept and "nodot" is left out. B is listed because its payload is not
    // inflated here, while read() drops it for that payload.
    EXPECT_EQ(PackedResourceReader::baseNames(pack.data), (std::vector<std::string>{"A", "A", "B"}));
    EXPECT_EQ(PackedResourceReader::read(pack.data).size(), 2u);
}

}  // namespace
