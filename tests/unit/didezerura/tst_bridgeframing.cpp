// The stream frame reader that cuts a bridge's bytes into frames as they arrive: frames other
// than data (a pong, a refusal, the open and end marks) and data around them, split across two
// reads at every position and fed a byte at a time, come out whole and in order, and the bytes of
// a read are not looked at again once the reader asked for more.

#include "didezerura/bridgeframing.h"
#include "tests/support/testgroup.h"

#include <QTest>

#include <cstdint>
#include <string>
#include <vector>

namespace bridge = didezerura::bridge;

namespace {

struct Expected {
    bridge::FrameType type;
    std::string payload;
};

// The frames as "type:size:payload", bytes outside ASCII's letters as hex and a long payload cut
// short (it is compared whole), for a failure message.
QString text(const std::vector<Expected> &frames)
{
    QStringList lines;
    for (const Expected &frame : frames) {
        QString shown;
        for (const char c : frame.payload.substr(0, 16))
            shown += c >= ' ' && c <= '~' ? QString(QChar(c))
                                          : QStringLiteral("\\x%1").arg(int(std::uint8_t(c)), 2, 16, QChar('0'));
        if (frame.payload.size() > 16)
            shown += QStringLiteral("...%1").arg(qHash(QByteArray::fromStdString(frame.payload)));
        lines << QStringLiteral("%1:%2:%3").arg(int(frame.type)).arg(frame.payload.size()).arg(shown);
    }
    return lines.join(QStringLiteral(" | "));
}

// Feeds `wire` in the reads `cuts` mark (each the end of a read) through a buffer of the reader's
// own read, which is overwritten once the reader asks for more, as a connection's read space is.
// The frames as they came out; `error` tells of a piece that broke the order.
std::vector<Expected> readAll(const std::vector<std::uint8_t> &wire, const std::vector<std::size_t> &cuts,
                              QString &error)
{
    bridge::StreamFrameReader reader;
    std::vector<Expected> frames;
    std::vector<std::uint8_t> space;
    std::size_t from = 0;
    for (const std::size_t to : cuts) {
        space.assign(wire.begin() + std::ptrdiff_t(from), wire.begin() + std::ptrdiff_t(to));
        reader.feed(space.data(), space.size());
        bridge::StreamFrameReader::Piece piece;
        for (bridge::ParseResult result; (result = reader.next(piece)) != bridge::ParseResult::Incomplete;) {
            if (result == bridge::ParseResult::Bad) {
                error = QStringLiteral("the reader called the stream bad at byte %1").arg(to);
                return frames;
            }
            const std::string bytes(reinterpret_cast<const char *>(piece.data), piece.size);
            if (piece.first) {
                frames.push_back({piece.type, bytes});
            } else if (frames.empty() || frames.back().type != bridge::FrameType::Data
                       || piece.type != bridge::FrameType::Data) {
                error = QStringLiteral("a later piece of type %1 with no data frame before it").arg(int(piece.type));
                return frames;
            } else {
                frames.back().payload += bytes;
            }
        }
        // What the reader did not keep is gone with the next read.
        std::fill(space.begin(), space.end(), std::uint8_t(0xee));
        from = to;
    }
    return frames;
}

} // namespace

class TestBridgeFraming final : public QObject {
    Q_OBJECT

    std::vector<std::uint8_t> wire;
    std::vector<Expected> expected;

    void add(bridge::FrameType type, const std::string &payload)
    {
        bridge::append_frame(wire, type, payload.data(), payload.size());
        expected.push_back({type, payload});
    }

private slots:
    void init()
    {
        wire.clear();
        expected.clear();
        // What a stand-in sends a connection: its open mark, data, the answer to a ping between
        // data frames, an empty data frame, the end mark and a refusal with its reason.
        add(bridge::FrameType::Opened, {});
        add(bridge::FrameType::Data, "first bytes");
        add(bridge::FrameType::Pong, std::string("\x01\x02\x03\x04\x05\x06\x07\x08", 8));
        add(bridge::FrameType::Data, std::string(300, 'd'));
        add(bridge::FrameType::Pong, "pp");
        add(bridge::FrameType::Data, {});
        add(bridge::FrameType::Refused, "The destination refused the connection");
        add(bridge::FrameType::Fin, {});
        add(bridge::FrameType::Reset, {});
        add(bridge::FrameType::Refused, "again");
    }

    void framesSplitAcrossTwoReadsAtEveryPosition()
    {
        for (std::size_t cut = 0; cut <= wire.size(); ++cut) {
            QString error;
            const auto frames = readAll(wire, {cut, wire.size()}, error);
            QVERIFY2(error.isEmpty(), qPrintable(QStringLiteral("cut at %1: %2").arg(cut).arg(error)));
            QVERIFY2(
                text(frames) == text(expected),
                qPrintable(QStringLiteral("cut at %1: %2\nexpected %3").arg(cut).arg(text(frames), text(expected))));
        }
    }

    void framesFedAByteAtATime()
    {
        std::vector<std::size_t> cuts;
        for (std::size_t at = 1; at <= wire.size(); ++at)
            cuts.push_back(at);
        QString error;
        const auto frames = readAll(wire, cuts, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY2(text(frames) == text(expected),
                 qPrintable(QStringLiteral("%1\nexpected %2").arg(text(frames), text(expected))));
    }
};

QUORVAN_TEST_GUILESS(tst_bridgeframing, TestBridgeFraming)
#include "tst_bridgeframing.moc"
