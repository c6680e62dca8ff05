// SPDX-License-Identifier: GPL-3.0-or-later
// The list file over arbitrary bytes: its GBK reader, and a batch after the file was replaced by these bytes.
#include "fuzz_support.h"

#include "core/bulk_import.h"
#include "core/files.h"

#include <QStringDecoder>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;
using namespace qm;

namespace {

// A desktop that answers OK and counts the messages it was asked to show.
class CountingHost final : public Host
{
public:
    void present(FormInstance &, const std::function<void()> &created) override { created(); }
    MessageAnswer messageBox(const Message &, MessageButtons, const Message &) override
    {
        ++messages;
        return MessageAnswer::Ok;
    }
    std::optional<Text> chooseFile(const FileChooserSpec &, const Text &) override { return std::nullopt; }
    int messages = 0;
};

void checkReader(QByteArrayView bytes)
{
    const Text list = decodeIdList(bytes.toByteArray());
    FUZZ_CHECK(!list.contains(QChar(0)));
    // The lines joined again give the decoded text.
    const QStringList lines = splitLines(list);
    Text joined = lines.join(u"\r\n"_s);
    if (list.endsWith(u"\r\n"_s))
        joined += u"\r\n"_s;
    FUZZ_CHECK(joined == list);
    // What the import writes, the reader reads back the same.
    if (const std::optional<Bytes> encoded = encodeIdList(list))
        FUZZ_CHECK(decodeIdList(*encoded) == list);
}

// The import of one list, then the list file replaced by arbitrary bytes: a batch gives exactly the
// imported lines, or nothing and a message.
void checkBatch(const Text &imported, QByteArrayView fileBytes)
{
    static QTemporaryDir folder;
    CountingHost host;
    Session session(host, folder.path());
    {
        FormInstance window(bulkImportWindow(), session);
        window.setText(u"编辑框1", imported);
        window.click(u"按钮1");
    }
    if (session.state.ImportedIdText != imported)
        return; // refused, e.g. a character without a GBK form
    FUZZ_CHECK(writeFile(idListFile(session), fileBytes.toByteArray()));
    host.messages = 0;
    const QStringList ids = batchIds(session);
    const QStringList expected = splitLines(imported);
    if (ids.isEmpty()) {
        FUZZ_CHECK(expected.isEmpty() ? host.messages == 0 : host.messages == 1);
    } else {
        FUZZ_CHECK(ids == expected);
        FUZZ_CHECK(host.messages == 0);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes = fuzz::bytesOf(data, size);
    checkReader(bytes);
    checkReader(textToBytes(fuzz::rawUtf16(data, size)));
    // The first line, read as GBK, is what was imported; the rest is what the file holds at the batch.
    const qsizetype cut = bytes.indexOf('\n');
    const QByteArrayView head = cut < 0 ? bytes : bytes.first(cut);
    const QByteArrayView tail = cut < 0 ? QByteArrayView() : bytes.sliced(cut + 1);
    Text imported = decodeIdList(head.toByteArray());
    imported.replace(u'|', u"\r\n"_s);
    checkBatch(imported, tail);
    // The file as imported, with the tail added behind it.
    const Bytes lengthened = encodeIdList(imported).value_or(Bytes()).append(tail);
    checkBatch(imported, lengthened);
    return 0;
}
