// SPDX-License-Identifier: GPL-3.0-or-later
// A method form filled with a value of its type in every box: what the catalog's tests write and read back.
#pragma once

#include "core/form.h"

#include <QString>

namespace qm::test {

using namespace Qt::StringLiterals;

inline QString sampleId(const IdBoxSpec &spec)
{
    switch (spec.kind.value_or(ids::BoxKind::Item)) {
    case ids::BoxKind::Item:
        return u"minecraft:stone:1"_s;
    case ids::BoxKind::ItemOrOre:
        return u"ore:ingotIron"_s;
    case ids::BoxKind::Fluid:
        return u"water"_s;
    case ids::BoxKind::Gas:
        return u"hydrogen"_s;
    case ids::BoxKind::Entity:
        return u"minecraft:zombie"_s;
    case ids::BoxKind::Block:
        return u"minecraft:stone"_s;
    }
    return {};
}

// A value of what the box takes: an ID of its kind, a number, NBT, an expression, a word.
inline QString sampleFor(const QString &name, const IdBoxSpec &ids, ControlFlags flags, bool multiLine = false)
{
    if (ids.kind)
        return sampleId(ids);
    if (flags.testFlag(ControlFlag::IntegerBox))
        return u"2"_s;
    if (flags.testFlag(ControlFlag::NumberBox))
        return u"0.5"_s;
    if (name.endsWith(u".tag") || name == u"NBT")
        return u"{a: 1}"_s;
    if (multiLine)
        return u"{a: 1,\r\n b: [2, 3]}"_s;
    return u"ignis"_s;
}

// An item where its value may carry NBT (an ingredient with an NBT box), else an ore name.
inline IdBoxSpec taggable(IdBoxSpec spec, bool tagged)
{
    if (tagged && spec.kind == ids::BoxKind::ItemOrOre)
        spec.kind = ids::BoxKind::Item;
    return spec;
}

// Fills every control of a method form with a value of its type; lists get two rows.
inline void fillEverything(FormInstance &window)
{
    for (const ControlSpec &control : window.form().controls) {
        if (control.name == u"输出框")
            continue;
        const bool tagged = window.form().indexOf(QString(control.name + u".tag"_s)) >= 0;
        switch (control.kind) {
        case ControlKind::EditBox:
            window.setText(control.name, sampleFor(control.name, taggable(control.idBox, tagged), control.flags,
                                                   control.is(ControlFlag::MultiLine)));
            break;
        case ControlKind::ComboBox:
            window.setText(control.name,
                           control.is(ControlFlag::EditableCombo) ? control.items.constFirst() : u"true"_s);
            break;
        case ControlKind::CheckBox:
            window.setChecked(control.name, true);
            break;
        case ControlKind::ListView: {
            QStringList row;
            for (qsizetype i = 0; i < control.items.size(); ++i) {
                const ColumnSpec column = control.columns.value(i);
                const bool taggedColumn = control.items.value(i + 2) == u"NBT";
                row.append(column.words.isEmpty()
                               ? sampleFor(control.items[i], taggable(column.idBox, taggedColumn), column.flags)
                               : column.words.constFirst());
            }
            window.appendRows(control.name, {row, row});
            break;
        }
        case ControlKind::Grid: {
            const QString id = sampleId(control.idBox);
            window.appendRows(control.name, {{id, {}, id}, {{}, id, {}}});
            break;
        }
        default:
            break;
        }
    }
}

} // namespace qm::test
