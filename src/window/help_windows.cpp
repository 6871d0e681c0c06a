// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "main_window.h"

#include "help_texts.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWidget>

namespace {

constexpr int help_width_chars = 90;
constexpr int help_height_lines = 32;

// A window of text to read, made the first time it is asked for and kept.
QDialog *help_window(QWidget *parent, const QString &title, const QString &html)
{
    auto *dialog = new QDialog(parent);
    dialog->setWindowTitle(title);
    auto *layout = new QVBoxLayout(dialog);
    auto *text = new QTextBrowser(dialog);
    text->setAccessibleName(title);
    text->setOpenExternalLinks(false);
    // A caret to read by: the arrow keys move it line by line, and a screen
    // reader says each line it reaches.
    text->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    text->setHtml(html);
    const QFontMetrics metrics = text->fontMetrics();
    text->setMinimumSize(help_width_chars * metrics.averageCharWidth(), help_height_lines * metrics.lineSpacing());
    layout->addWidget(text);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
    layout->addWidget(buttons);
    text->setFocus();
    return dialog;
}

} // namespace

void Projapp::show_figures_help()
{
    if (figures_help == nullptr)
        figures_help = help_window(master, tr("About the Figures"), figures_help_html());
    figures_help->show();
    figures_help->raise();
    figures_help->activateWindow();
}

void Projapp::show_about()
{
    QMessageBox::about(master, tr("About Veltrane"), about_html());
}
