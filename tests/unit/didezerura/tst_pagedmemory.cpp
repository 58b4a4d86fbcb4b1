// The relay's buffers in pages of their own: a buffer keeps its bytes as it grows, and what a
// burst frees goes back to the system but for a small reserve.

#include "didezerura/pagedmemory.h"
#include "tests/support/testgroup.h"

#include <QTest>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <vector>

using namespace didezerura;

namespace {

// Whether the page at `address` is still mapped in the process.
bool mapped(void *address)
{
    unsigned char resident = 0;
    return ::mincore(address, 1, &resident) == 0 || errno != ENOMEM;
}

} // namespace

class TestPagedMemory final : public QObject {
    Q_OBJECT

private slots:
    void growingBufferKeepsItsBytes()
    {
        PagedBytes buffer(4096);
        for (std::size_t i = 0; i < buffer.size(); ++i)
            buffer[i] = char(i * 7);
        buffer.resize(65536);
        for (std::size_t i = 0; i < 4096; ++i)
            QCOMPARE(buffer[i], char(i * 7));
        QCOMPARE(buffer[4096], char(0));
        QCOMPARE(buffer.back(), char(0));
        // A reused block comes back as a new buffer's zeroes, whatever its last owner wrote.
        PagedBytes first(8192, 'x');
        first = {};
        const PagedBytes second(8192);
        QVERIFY(std::all_of(second.begin(), second.end(), [](char c) { return c == 0; }));
    }

    void aBurstGoesBackToTheSystem()
    {
        if (!pages_apart())
            QSKIP("The address sanitizer's build keeps the buffers on its heap");
        const std::size_t keptBefore = kept_page_bytes();
        std::vector<void *> blocks;
        for (int i = 0; i < 200; ++i)
            blocks.push_back(allocate_pages(65536 - 100));
        for (void *block : blocks)
            static_cast<char *>(block)[65535] = 1; // the whole rounded length is the caller's
        for (void *block : blocks)
            free_pages(block, 65536 - 100);
        QVERIFY(kept_page_bytes() <= std::size_t(1) << 20);
        QVERIFY(kept_page_bytes() >= keptBefore);
        int unmapped = 0;
        for (void *block : blocks)
            unmapped += mapped(block) ? 0 : 1;
        QVERIFY2(unmapped >= 200 - 16, qPrintable(QString::number(unmapped)));
    }
};

QUORVAN_TEST_GUILESS(tst_pagedmemory, TestPagedMemory)
#include "tst_pagedmemory.moc"
