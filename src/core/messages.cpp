// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/messages.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qm {

bool hasChinese(QStringView text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x4E00 && u <= 0x9FFF) || (u >= 0x3400 && u <= 0x4DBF) || (u >= 0xF900 && u <= 0xFAFF)
            || (u >= 0x3000 && u <= 0x303F) || (u >= 0xFF00 && u <= 0xFFEF))
            return true;
    }
    return false;
}

QStringList displayTexts(const FormTemplate &form)
{
    QStringList texts;
    const auto add = [&texts](const Text &text) {
        const Text lines = toLf(text);
        if (hasChinese(lines) && !texts.contains(lines))
            texts.append(lines);
    };
    // A text that comes with its own English is not the translation file's.
    if (form.englishCaption.isEmpty())
        add(form.caption);
    for (const ControlSpec &control : form.controls) {
        add(control.placeholder);
        if (!control.english.isEmpty())
            continue;
        switch (control.kind) {
        case ControlKind::Label:
        case ControlKind::Button:
        case ControlKind::CheckBox:
            add(control.text);
            break;
        case ControlKind::ListView:
            std::for_each(control.items.cbegin(), control.items.cend(), add);
            break;
        case ControlKind::CommonDlg:
            add(control.chooser.title);
            for (const FileFilter &filter : chooserFilters(control.chooser.filter))
                add(filter.description);
            break;
        default:
            break;
        }
    }
    return texts;
}

QStringList hintTexts(const FormTemplate &form)
{
    QStringList texts;
    const auto add = [&texts](const Text &text) {
        const Text lines = toLf(text);
        if (hasChinese(lines) && !texts.contains(lines))
            texts.append(lines);
    };
    for (const ControlSpec &control : form.controls) {
        if (control.kind == ControlKind::EditBox)
            add(control.text);
        else if (control.kind == ControlKind::ComboBox)
            std::for_each(control.items.cbegin(), control.items.cend(), add);
    }
    return texts;
}

} // namespace qm
