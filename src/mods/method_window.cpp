// SPDX-License-Identifier: GPL-3.0-or-later
#include "mods/mod_windows.h"

#include "core/pack_choice.h"
#include "methods/catalog.h"
#include "pack/pack_layout.h"

using namespace Qt::StringLiterals;

namespace qm {

namespace {

const char searchBox[] = "搜索框";
const char methodList[] = "列表1";

// The catalog's mods the chosen pack has, by its mods/ folder's jars; none without a pack.
QStringList packMods(const Session &session)
{
    const Text pack = chosenPack(session);
    return pack.isEmpty() ? QStringList() : methods::modsOfJars(methods::builtinCatalog(), pack::modJars(pack));
}

// The forms the list shows, in its order.
QList<methods::FormRef> shownForms(FormInstance &window)
{
    return methods::findForms(methods::builtinCatalog(), window.text(QString::fromUtf8(searchBox)),
                              packMods(window.session()));
}

void showForms(FormInstance &window)
{
    const Language language = window.session().host.language();
    QList<QStringList> rows;
    for (const methods::FormRef &form : shownForms(window)) {
        QString written = form.method->formText(form.overload).section(u'\n', 0, 0);
        if (form.method->builder)
            written += u" …"_s;
        rows.append({form.mod->label.in(language), form.method->machine.in(language), form.method->action.in(language),
                     written});
    }
    window.clearRows(QString::fromUtf8(methodList));
    window.appendRows(QString::fromUtf8(methodList), rows);
    if (!rows.isEmpty())
        window.setCurrentRow(QString::fromUtf8(methodList), 0);
}

void openChosen(FormInstance &window)
{
    const int row = window.currentRow(QString::fromUtf8(methodList));
    const QList<methods::FormRef> forms = shownForms(window);
    if (row < 0 || row >= forms.size()) {
        messageBox(window.session(), Msg::ChooseMethodFirst);
        return;
    }
    const FormTemplate form = methodForm(forms[row]);
    openModal(window.session(), form);
}

} // namespace

const FormTemplate &methodWindow()
{
    static const FormTemplate form = [] {
        FormTemplate built = makeForm(
            "MethodWindow", "方法", {786, 600},
            {
                label("标签1", {16, 16, 48, 24}, "搜索"),
                editBox(searchBox, {72, 16, 696, 24}),
                listView(methodList, {16, 48, 752, 448}, {"模组", "机器", "操作", "方法"}),
                label("标签2", {16, 504, 584, 40},
                      "按模组、机器、操作（中文或英文）、类名或方法名搜索；选了整合包时，整合包里有的模组排在前面。"),
                button("打开", {608, 504, 160, 40}, "填写这个方法"),
            },
            {
                on("打开", openChosen),
            },
            showForms);
        built.edits = {onEdit(searchBox, showForms)};
        return built;
    }();
    return form;
}

} // namespace qm
