// The part table of a validation run and the run's check summary.

#include <ostream>
#include <string>

#include "Host/Runtime/QORMarkup.h"
#include "Kivaform/Diagnostics/QORMfFile.h"

namespace {

// Gathers one row of check results per part, then prints the rows as one table in HTML and in
// text. SetPartInTab appends to the name list and the five result lists; WriteGlobalResultsArray
// walks them, turns each number into a cell text and passes it to the line writers. The run's mode
// flags choose the columns, and headers and lines test them separately, so a column has to change
// in both places. Rows must be added before the table is written, and nothing here clears them
// afterwards.
constexpr int kPartFieldWidth = 39;
constexpr int kStabilityCountWidth = 9;
constexpr const char* kPartSummaryPage = "PartSummary.html";

/// The text of a cell of the part table: not run, no failure, or the number of failures.
std::string PartCell(int value, bool stabilityColumn) {
  // The -1 test has to precede the general negative one: -1 gives " -", while -3 gives "? ".
  if (value == -1) return " -";
  if (value == 0) return "OK";
  if (value < 0) return "? ";
  std::string count = std::to_string(value);
  // Pads a failure count to the column width: 12 becomes "12" and seven blanks. The fixed texts
  // above return earlier and stay unpadded.
  if (stabilityColumn) count.resize(kStabilityCountWidth, ' ');
  return count;
}

void WriteGlobalCell(std::ostream& stream, const char* colour, const char* cell) {
  // Compared as text, since == on two char pointers would compare addresses.
  if (std::string_view(cell) == "OK")
    stream << "<TD ALIGN=MIDDLE bgcolor='" << colour << "'><B>" << cell << "</B></TD>" << std::endl;
  else
    stream << "<TD ALIGN=MIDDLE bgcolor='" << colour << "'><FONT COLOR=RED><B>" << cell << " error(s)</B></FONT></TD>"
           << std::endl;
}

}  // namespace

// The six lists grow by one entry together, so one row number finds the same part in all of them.
// A name given twice makes two rows.
void QORMfFile::SetPartInTab(const QORUnicodeString& name, int& specs, int& naming, int& journal, int& update,
                             int& stability) {
  partNames_.Append(name);
  // This order fixes the check numbers 0 to 4 by which the rows are read back; the last one is
  // stability.
  const int values[] = {specs, naming, journal, update, stability};
  for (int check = 0; check < 5; ++check) partResults_[check].Append(values[check]);
}

int QORMfFile::WriteGlobalResultsArray(std::ostream& html, std::ostream& text) {
  if (webPage_) DumpGlobalArrayHeaderInHtml(html);
  DumpGlobalArrayHeaderInTxt(text);
  // The lists are read from 1, so Size() itself is the last valid row.
  for (int row = 1; row <= partNames_.Size(); ++row) {
    std::string cells[5];
    // The strings own the cell texts for this pass of the loop; the line writers only borrow the
    // pointers.
    for (int check = 0; check < 5; ++check) cells[check] = PartCell(partResults_[check][row], check == 4);
    if (webPage_)
      DumpGlobalArrayLineInHtml(html, partNames_[row], cells[0].data(), cells[1].data(), cells[2].data(),
                                cells[3].data(), cells[4].data());
    DumpGlobalArrayLineInTxt(text, partNames_[row], cells[0].data(), cells[1].data(), cells[2].data(), cells[3].data(),
                             cells[4].data());
  }
  html << "</TABLE>" << std::endl;
  return 0;
}

void QORMfFile::DumpGlobalArrayHeaderInHtml(std::ostream& stream) {
  stream << "<TABLE BORDER=10 ALIGN='center'>" << std::endl
         << "<CAPTION ALIGN=MIDDLE> <I>Global Check Results </I></CAPTION>" << std::endl
         << "<TR>" << std::endl
         << "<TH bgcolor='#99CC00'>Part Name</TH>" << std::endl;
  if (specs_) stream << "<TH bgcolor='#FFFF99'>Specs Check</TH>" << std::endl;
  if (valid_)
    stream << "<TH bgcolor='#FFCC00'>Naming Check</TH>" << std::endl
           << "<TH bgcolor='#FF9900'>Journal Check</A></TH>" << std::endl;
  stream << "<TH bgcolor='#CC6099'>Update Check</TH>" << std::endl;
  if (stability_) stream << "<TH bgcolor='#CC99FF'>Stability Check</TH>" << std::endl;
  stream << "</TR>" << std::endl;
}

void QORMfFile::DumpGlobalArrayHeaderInTxt(std::ostream& stream) {
  std::string header = "--->              Part Name                 <--> ";
  if (specs_) header += "Specs <--> ";
  // This condition must match the one in DumpGlobalArrayLineInTxt, or titles and values shift
  // against each other.
  if (specs_ || valid_) header += "Naming <--> Journal <--> ";
  header += webPage_ ? "Update <--> Stability <--> Output <--- " : "Update <--> Stability <--- ";
  stream << std::endl
         << std::endl
         << "  + Global check results : " << std::endl
         << std::endl
         << header << std::endl
         << std::endl;
}

void QORMfFile::DumpGlobalArrayLineInHtml(std::ostream& stream, const QORUnicodeString& name, char* specs, char* naming,
                                          char* journal, char* update, char* stability) {
  // Escaped once for both the link target and the visible text. The link is relative: a part P1
  // leads to P1/PartSummary.html.
  const std::string shown = QOREscapeMarkup(name);
  stream << "<TR>" << std::endl
         << "<TD ALIGN=MIDDLE bgcolor='#99CC00'><FONT COLOR=BLUE><A HREF='" << shown << "/" << kPartSummaryPage << "'>"
         << shown << "</A></FONT></TD>" << std::endl;
  if (specs_) WriteGlobalCell(stream, "#FFFF99", specs);
  if (valid_) {
    WriteGlobalCell(stream, "#FFCC00", naming);
    WriteGlobalCell(stream, "#FF9900", journal);
  }
  WriteGlobalCell(stream, "#CC6099", update);
  if (stability_) WriteGlobalCell(stream, "#CC99FF", stability);
  stream << "</TR>" << std::endl;
}

void QORMfFile::DumpGlobalArrayLineInTxt(std::ostream& stream, const QORUnicodeString& name, char* specs, char* naming,
                                         char* journal, char* update, char* stability) {
  const std::string whole = name.ConvertToChar();
  // Cut first, then padded, so the field is 39 characters wide for short and long names alike. A
  // name of 50 characters loses 11 here, but the path at the end of the line uses it whole.
  std::string field = whole.substr(0, kPartFieldWidth);
  field.resize(kPartFieldWidth, ' ');
  stream << "---> " << field << "<-->   ";
  if (specs_) stream << specs << "  <-->   ";
  if (specs_ || valid_) stream << naming << (webPage_ ? "   <-->   " : "    <-->   ") << journal << "    <-->   ";
  stream << update << "   <-->    " << stability << "     ";
  if (webPage_)
    stream << "<--> " << whole << "\\" << kPartSummaryPage;
  else
    stream << "<--- ";
  stream << std::endl;
}
