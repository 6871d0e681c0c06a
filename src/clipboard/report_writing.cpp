// SPDX-FileCopyrightText: 2026 Drummelow
// SPDX-License-Identifier: GPL-3.0-or-later

#include "report_writing.h"

namespace {

// Writes a report as HTML or as plain text, both in the same order: title, summary, tables, then
// the reuse text. Both take a cell's copied text and a column's copied_header, so a figure shown
// as 1,524 goes out as 1524 in either form. Report text bound for the HTML passes through escaped,
// directly or by way of paragraph, before tags are put around it.
QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

QString paragraph(const QString &text)
{
    // Empty text gives nothing at all, so callers can pass an optional intro, source or reuse text
    // without testing it first.
    return text.isEmpty() ? QString() : u"<p>"_qs + escaped(text) + u"</p>\n"_qs;
}

QString html_table(const ReportTable &table)
{
    QString html = u"<h2>"_qs + escaped(table.heading) + u"</h2>\n"_qs + paragraph(table.intro);
    html += u"<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\">\n<caption>"_qs + escaped(table.caption) +
            u"</caption>\n<thead><tr>"_qs;
    for (const ReportColumn &column : table.columns)
        html += u"<th scope=\"col\">"_qs + escaped(column.copied_header()) + u"</th>"_qs;
    html += u"</tr></thead>\n<tbody>\n"_qs;
    for (const std::vector<ReportCell> &row : table.rows) {
        html += u"<tr>"_qs;
        for (std::size_t column = 0; column < row.size(); ++column) {
            const ReportCell &cell = row.at(column);
            // The first cell heads its row even when it is a figure, so this test comes before the
            // one for number.
            if (column == 0)
                html += u"<th scope=\"row\" align=\"left\">"_qs + escaped(cell.copied) + u"</th>"_qs;
            else if (cell.number)
                html += u"<td align=\"right\">"_qs + escaped(cell.copied) + u"</td>"_qs;
            else
                html += u"<td>"_qs + escaped(cell.copied) + u"</td>"_qs;
        }
        html += u"</tr>\n"_qs;
    }
    html += u"</tbody></table>\n"_qs;
    for (const QString &note : table.notes)
        html += paragraph(note);
    return html + paragraph(table.source);
}

QString text_table(const ReportTable &table)
{
    QStringList lines{table.heading};
    if (!table.intro.isEmpty())
        lines << table.intro;
    lines << table.caption;
    QStringList headers;
    for (const ReportColumn &column : table.columns)
        headers << column.copied_header();
    lines << headers.join(u'\t');
    for (const std::vector<ReportCell> &row : table.rows) {
        QStringList cells;
        for (const ReportCell &cell : row)
            cells << cell.copied;
        lines << cells.join(u'\t');
    }
    // Without notes this adds no line.
    lines << table.notes;
    if (!table.source.isEmpty())
        lines << table.source;
    return lines.join(u'\n');
}

} // namespace

QString report_html(const Report &report)
{
    QString html = u"<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>"_qs + escaped(report.title) +
                   u"</title></head>\n<body>\n<h1>"_qs + escaped(report.title) + u"</h1>\n"_qs;
    for (const QString &sentence : report.summary)
        html += paragraph(sentence);
    for (const ReportTable &table : report.tables)
        html += html_table(table);
    return html + paragraph(report.reuse) + u"</body></html>\n"_qs;
}

QString report_text(const Report &report)
{
    // Title and summary form one part with single line breaks; the blank line put between parts
    // below thus sets off only whole tables and the reuse text.
    QStringList parts{(QStringList{report.title} << report.summary).join(u'\n')};
    for (const ReportTable &table : report.tables)
        parts << text_table(table);
    if (!report.reuse.isEmpty())
        parts << report.reuse;
    return parts.join(u"\n\n"_qs) + u'\n';
}
