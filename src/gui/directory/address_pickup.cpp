/*
 * Watches the pane text and fills the mail and website boxes from it, then hands their contents to
 * the shell when clicked. URLPickup fills Text5 only in module 2, while EmailPickup always sets
 * Text4 but shows it only in modules 1 and 2. websiteBoxChanged files an address containing "http"
 * under the selected row's title and places Text10 right above the website box. The click handlers
 * turn box text into a mailto: or web address for shellOpen.
 */
#include "gui/directory/address_pickup.h"

#include "core/directory/web_pickup.h"
#include "gui/mainwindow/form1.h"
#include "gui/mainwindow/twips.h"

#include <QLineEdit>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

AddressPickup::AddressPickup(Form1 &form)
    : f(form)
{}

void AddressPickup::paneChanged(const QString &text)
{
    URLPickup(text);
    EmailPickup(text);
}

void AddressPickup::URLPickup(const QString &text)
{
    // In other modules Text5 is left exactly as it was.
    if (f.module() != 2)
        return;
    f.Text5->clear();
    const std::optional<QString> address = ::URLPickup(text);
    if (!address) {
        f.Text5->hide();
        return;
    }
    try {
        // Text5 gets Text4's size and sits 240 twips above it; on a SizeError it keeps its old
        // geometry but is still shown.
        Twips::setGeometry(f.Text5, Twips::left(f.Text4), Twips::top(f.Text4) - 240,
                           Twips::width(f.Text4), Twips::height(f.Text4));
    } catch (const Twips::SizeError &) {
    }
    f.Text5->show();
    f.Text5->setText(websiteBoxText(*address));
    // Moving the cursor to 0 keeps the start of a long address in view.
    f.Text5->setCursorPosition(0);
}

void AddressPickup::EmailPickup(const QString &text)
{
    f.Text4->clear();
    // The collect flag also goes to ::EmailPickup, and Text4's text is set even in modules where
    // the box is not shown.
    const bool collect = f.module() == 1 || f.module() == 2;
    if (collect)
        f.Text4->show();
    f.Text4->setText(::EmailPickup(text, collect));
    f.Text4->setCursorPosition(0);
}

void AddressPickup::websiteBoxChanged()
{
    const QString text = f.Text5->text();
    // "http" is matched without regard to case, anywhere in the box text.
    if (!text.toLower().contains(u"http")) {
        f.Text10->hide();
        return;
    }
    // Filed under the title of the selected row; without one nothing is filed.
    if (const QTreeWidgetItem *row = f.List1->currentItem()) {
        bool added = false;
        const FileResult filed = AddNewURL(f.files(), text, websiteName(row->text(0)), f.module(),
                                           f.state.LastItemText, &added);
        // The address stays in the website box; the user is told it was not filed.
        if (!filed)
            f.services().messageBoxes.critical(
                u"网址未能存入《电邮号码》：\r\n"_s + filed.message(), u"错误"_s);
    }
    try {
        Twips::setLeft(f.Text10, Twips::left(f.Text5));
        // Right above the website box, two lines high.
        Twips::setTop(f.Text10, Twips::top(f.Text5) - Twips::height(f.Text10));
    } catch (const Twips::SizeError &) {
    }
    f.Text10->show();
    f.Text10->raise();
}

void AddressPickup::websiteBoxClicked()
{
    f.sounds.emailSound();
    WebSitesClick(f.Text5->text());
}

void AddressPickup::emailBoxClicked()
{
    // The first six characters of the box text are dropped before the rest is put after "mailto:".
    f.services().shellOpen.open(u"mailto:"_s + f.Text4->text().mid(6), false);
    f.sounds.emailSound();
}

void AddressPickup::newMailClicked()
{
    f.services().shellOpen.open(u"mailto:"_s, false);
    f.sounds.emailSound();
}

void AddressPickup::WebSitesClick(const QString &text)
{
    const QString address = webAddressFrom(text);
    if (!address.isEmpty())
        f.services().shellOpen.open(address, true);
}
