// The feature table of the part under check: its rows, the verdicts and the table in the part summary.

#include <iomanip>
#include <ostream>
#include <string>

#include "Host/Documents/QORIContainerOfDocument.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/Naming/QORIMfResultBehaviour.h"
#include "Host/Runtime/QORMarkup.h"
#include "Host/Runtime/QORRuntimeLevels.h"
#include "Kivaform/Diagnostics/QORMfFile.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrServices/QORZvrOrderingServices.h"

namespace {

constexpr const char* kReleaseLabel = "LumoR28";
constexpr int kNameFieldWidth = 16;
constexpr const char* kFeatureTrailer = "                             ";  // 29 blanks
// As long as the blank trailer, 29 characters, so that rows with and without a feature name end in
// the same column.
constexpr const char* kNotFoundTrailer = "  (feature name not found...)";

/// The two characters of a cell of the feature table. In the stability column 0 is the failure.
const char* FeatureCell(int value, QORMfFile::TabColumn column, bool html) {
  const bool stability = column == QORMfFile::Stability;
  switch (value) {
    // -1 is what AppendRow puts in a new row, so it marks a check that has set no result.
    case -1:
      return html ? " -" : "  ";
    case 0:
      return stability ? "KO" : "OK";
    case 1:
      return stability ? "OK" : "KO";
    case 2:
      // A 2 is a warning in the stability column and, in the page, in the naming column. Elsewhere
      // it shows as unknown: a 2 for the journal gives "? ".
      return stability || (html && column == QORMfFile::Naming) ? "W " : "? ";
    default:
      return "? ";
  }
}

std::string Field(std::string text, int width) {
  // Resizing both pads and cuts. With a width of 16, a name of 5 characters gets 11 blanks and one
  // of 20 loses its last 4.
  text.resize(static_cast<std::size_t>(width), ' ');
  return text;
}

/// A cell of the feature table in the page: plain, or red and linked to the report that explains it.
void WriteCell(std::ostream& stream, const char* colour, const char* cell) {
  stream << "<TD ALIGN=MIDDLE bgcolor='" << colour << "'>" << cell << "</TD>" << std::endl;
}

// The anchor is a template parameter because the reports are keyed differently: by feature number,
// by body tag or by an object address.
template <class Anchor>
void WriteLinkedCell(std::ostream& stream, const char* colour, const char* page, const Anchor& anchor,
                     const char* cell) {
  stream << "<TD ALIGN=MIDDLE bgcolor='" << colour << "'><FONT COLOR=RED><B><A HREF='" << page << "#" << anchor << "'>"
         << cell << "</A></B></FONT></TD>" << std::endl;
}

/// False for a feature whose result says it has no naming scope: it has nothing to check. A feature that cannot
/// say is checked.
bool HasNamingScope(const QORISpecObject_var& feature) {
  const auto behaviour = As<QORIMfResultBehaviour>(feature);
  // Starts at 1 so that an answer which leaves the value untouched counts as having a scope.
  int scope = 1;
  return !behaviour || FAILED(behaviour->HasScope(scope)) || scope != 0;
}

/// The tag of the body of the feature's naming scope; 0 without scope or body.
std::uint32_t ScopeBodyTag(const QORISpecObject_var& feature) {
  QORBrpScope* scope = QORMfGNServices::GetScope(feature, nullptr, 0);
  return scope ? QORMfTopoServices::GetTag(QORMfGNServices::GetBody(scope)) : 0;
}

}  // namespace

// Grows all columns together, so that one row index is valid in each of them. Rows count from 1,
// which makes rowCount_ the index of the row just added.
void QORMfFile::AppendRow() {
  for (QORRawCollint& column : columns_) column.Append(-1);
  ++rowCount_;
}

int QORMfFile::InitCheckResultsArray(std::ostream&, const QORIPrtContainer_var& container, QORBaseUnknown* document,
                                     int forceUpdate, int mode, int selection) {
  // The count and the columns are emptied together, since AppendRow relies on both being in step.
  rowCount_ = 0;
  for (QORRawCollint& column : columns_) column = QORRawCollint();
  QORListValQORISpecObject_var features;
  // The last two decimal digits of the selection are separate settings: the units digit becomes a
  // 0 or 1 flag, the tens digit is passed as it is. A selection of 21 gives 1 and 2, and 30 gives
  // 0 and 3. Without a container, a null one is passed.
  QORZvrOrderingServices::GetAllFeaturesInteresting(container ? container->GetSpecContainer() : QORIContainer_var(),
                                                    features, selection % 10 != 0 ? 1 : 0, (selection / 10) % 10);
  for (const QORISpecObject_var& feature : features) {
    // A feature skipped here has no row, so a later SetFeatureInTab for one of the check columns
    // has no effect on it.
    if (!HasNamingScope(feature) || !FeatureMustBeChecked(feature, mode)) continue;
    AppendRow();
    // This identifier is the key by which SearchFeatureInTab finds the row and FindFeature gets
    // back to the feature.
    columns_[Number][rowCount_] = feature->GetUniqueIdentifier();
    // 0 stands for a feature that is out of date or whose update is forced, -1 for one with
    // nothing to update. MarkUpdateErrors may change the cell later, when the table is written.
    columns_[Update][rowCount_] = !feature->IsUpToDate(QORBaseUnknown_var()) || forceUpdate != 0 ? 0 : -1;
  }
  // FindFeature looks features up in this context. Without a document the context from before is
  // kept, and the method returns 1 only if there is none at the end.
  if (document) {
    QORIContainer_var specContainer;
    const auto holder = As<QORIContainerOfDocument>(document);
    if (holder) holder->GetSpecContainer(specContainer);
    namingContext_ = As<QORINamingContext>(specContainer);
  }
  return namingContext_ ? 0 : 1;
}

// A linear search from row 1. It returns -1 for a null feature or one without a row, which can't
// be mistaken for a row because rows start at 1.
int QORMfFile::SearchFeatureInTab(const QORISpecObject_var& feature) const {
  if (!feature) return -1;
  const int number = feature->GetUniqueIdentifier();
  for (int row = 1; row <= rowCount_; ++row)
    if (columns_[Number][row] == number) return row;
  return -1;
}

// The Number column adds a row for a feature that has none, and leaves an existing row alone. The
// check columns write only to an existing row. The value given for Number becomes the search key,
// so it has to be the feature's unique identifier for later calls to find the row.
void QORMfFile::SetFeatureInTab(const QORISpecObject_var& feature, TabColumn column, int value) {
  const int row = SearchFeatureInTab(feature);
  if (column == Number && row < 0) {
    AppendRow();
    columns_[Number][rowCount_] = value;
  } else if (column > Number && column <= Stability && row > 0) {
    columns_[column][row] = value;
  }
}

// Returns a null feature for zero and negative numbers without a lookup; the line writers handle a
// null feature.
QORISpecObject_var QORMfFile::FindFeature(int number) const {
  if (number <= 0) return {};
  return QORSpecFindByNumber(namingContext_.Get(), number);
}

// Writes 1 and counts an error only for an active feature. An inactive feature with an error goes
// on to the second test and gets 0 if it is out of date. In the remaining cases the cell keeps the
// value it had.
void QORMfFile::MarkUpdateErrors(int row, const QORISpecObject_var& feature, int& update) {
  const auto errors = As<QORIUpdateError>(feature);
  if (!errors) return;
  const bool active = !feature->IsInactive();
  if (errors->TestExistingUpdateError() && active) {
    columns_[Update][row] = 1;
    ++update;
  } else if (!feature->IsUpToDate(QORBaseUnknown_var())) {
    columns_[Update][row] = 0;
  }
}

// Counts the failures, writes the verdicts, then writes the table row by row. A count is set to
// zero only if its check is switched on; otherwise the caller's value is kept and still enters the
// result. The update count is never reset here, so it adds up over several calls.
int QORMfFile::WriteCheckResultsArray(std::ostream& stream, int, const char* partName, int& specs, int& naming,
                                      int& journal, int& update, int& stability, int captionMode) {
  if (specs_) specs = 0;
  if (valid_) naming = journal = 0;
  if (stability_) stability = 0;
  for (int row = 1; row <= rowCount_; ++row) {
    if (specs_ && columns_[Specs][row] == 1) ++specs;
    if (valid_ && columns_[Naming][row] == 1) ++naming;
    if (valid_ && columns_[Journal][row] == 1) ++journal;
    // Failure is 0 in this column and 1 in the others, so the comparison differs from the lines
    // above.
    if (stability_ && columns_[Stability][row] == 0) ++stability;
  }
  // The first failing check decides: naming gives 2, then journal 3, then stability 5. One naming
  // failure with four stability failures gives 2. Failures of specifications and updates don't
  // change the code.
  const int result = naming > 0 ? 2 : journal > 0 ? 3 : stability > 0 ? 5 : 0;

  if (webPage_)
    stream << "<br>" << std::endl << "<br>" << std::endl;
  else
    stream << std::endl;
  // The verdicts stand above the table, which is why the counts are taken in a loop of their own
  // before any row is written.
  WriteVerdicts(stream, specs, naming, journal, stability);
  if (webPage_)
    DumpArrayHeaderInHtml(stream, partName, captionMode);
  else
    DumpArrayHeaderInTxt(stream, partName, captionMode);
  for (int row = 1; row <= rowCount_; ++row) {
    const int number = columns_[Number][row];
    const QORISpecObject_var feature = FindFeature(number);
    // Has to run before the row is written, because it may change the Update cell that is printed
    // below.
    MarkUpdateErrors(row, feature, update);
    if (webPage_)
      DumpArrayLineInHtml(stream, feature, number, columns_[Specs][row], columns_[Naming][row], columns_[Journal][row],
                          columns_[Update][row], columns_[Stability][row], 0);
    else
      DumpArrayLineInTxt(stream, feature, number, columns_[Specs][row], columns_[Update][row], columns_[Stability][row],
                         0);
  }
  if (webPage_) stream << "</TABLE>" << std::endl;
  return result;
}

void QORMfFile::WriteVerdicts(std::ostream& stream, int specs, int naming, int journal, int stability) {
  if (specs_) {
    if (specs == 0)
      stream << "  <FONT COLOR='#FFCC00'>The status of the check on specifications is: OK.</FONT>"
             << (webPage_ ? "<br>" : "");
    else if (webPage_)
      stream << "  <FONT COLOR='#FFCC00'>The status of the check on specifications is: KO. The results are in the "
                "file: <B><A HREF="
             << "CheckSpecifications.html>CheckSpecifications.html</A></B>.<br></FONT>";
    else
      stream << std::endl
             << "  The status of the check on specifications is: KO. The results are in the file: " << std::endl
             << std::endl
             << "  "
             << "CheckSpecifications.txt";
    stream << std::endl;
  }
  // The page states a verdict for naming and for the journal, each with links to its reports. In
  // text mode only the name of the naming report is given.
  if (valid_ && webPage_) {
    if (naming == 0)
      stream << "  <FONT COLOR='#FF9900'>The naming check status is OK.</FONT><br>";
    else
      stream << "  <FONT COLOR='#FF9900'>The naming check status is KO."
             << " The results are in the file <B><A HREF='"
             << "CheckNaming.html"
             << "'>CheckNaming.html</A></B>.</FONT><br>";
    stream << std::endl;
    if (journal == 0)
      stream << "  <FONT COLOR='#FF4000'>The journal check status is OK.</FONT><br>";
    else
      stream << "  <FONT COLOR='#FF4000'>The journal check status is KO."
             << "The results are in the file  <B><A HREF='"
             << "CheckJournalVerdict.html"
             << "'>CheckJournalVerdict.html</A></B> and the details are in  "
             << "<B><A HREF='"
             << "CheckJournalMoreInformation.html"
             << "'>CheckJournalMoreInformation.html</A></B></FONT>.<br>";
    stream << std::endl;
  } else if (valid_) {
    stream << "  _ The naming check results are in the file CheckNaming.txt." << std::endl;
  }
  if (stability_) {
    if (!webPage_)
      stream << "  _ The comparison results are in the file CheckStability.txt.";
    else if (stability == 0)
      stream << "  <FONT COLOR='#8040A0'>The stability status is OK.</FONT><br>";
    else
      stream << "  <FONT COLOR='#8040A0'>The stability status is KO."
             << "The results are in the file  <B><A HREF='"
             << "CheckStability.html"
             << "'>"
             << "CheckStability.html"
             << "</A></B></FONT>.<br>";
    stream << std::endl;
  }
  if (webPage_)
    stream << "<br>" << std::endl << "  The version of QORZvrVerifyUpdate is: " << kReleaseLabel << ".<br>";
  else
    stream << "  _ The version of QORZvrVerifyUpdate is: " << kReleaseLabel << ".";
  stream << std::endl;
}

// The headings stand in the order in which DumpArrayLineInHtml writes its cells, under the same
// flags. A column added or moved in one method has to be changed in the other, or cells end up
// under the wrong heading.
void QORMfFile::DumpArrayHeaderInHtml(std::ostream& stream, const char* partName, int captionMode) {
  stream << "<br>" << std::endl
         << "<TABLE BORDER=10 ALIGN='center'>" << std::endl
         << "<CAPTION ALIGN=MIDDLE> <I>Part <B>" << QOREscapeMarkup(std::string_view(partName ? partName : ""))
         << (captionMode != 0 ? "</B> Check Results </I> </CAPTION>" : ".QORPart</B> Check Results </I> </CAPTION>")
         << std::endl
         << "<TH bgcolor='#99CC00'>Feature Name</TH>" << std::endl;
  if (specs_)
    stream << "<TH bgcolor='#FFFF99'><A HREF='"
           << "CheckSpecifications.html"
           << "'>Specs Check</A></TH>" << std::endl;
  if (valid_)
    stream << "<TH bgcolor='#FFCC00'><A HREF='"
           << "CheckNaming.html"
           << "'>Naming Check</A></TH>" << std::endl
           << "<TH bgcolor='#FF9900'><A HREF='"
           << "CheckJournalMoreInformation.html"
           << "'>Journal Check</A></TH>" << std::endl;
  stream << "<TH bgcolor='#CC6099'>Update Check</TH>" << std::endl;
  if (stability_)
    stream << "<TH bgcolor='#CC99FF'><A HREF='"
           << "CheckStability.html"
           << "'> Stability Check</A></TH>" << std::endl;
  stream << "</TR>" << std::endl;
}

// The text table has a fixed set of columns, whichever checks are switched on, and none for naming
// or the journal.
void QORMfFile::DumpArrayHeaderInTxt(std::ostream& stream, const char* partName, int captionMode) {
  stream << std::endl
         << std::endl
         << "  + Part " << (partName ? partName : "")
         << (captionMode != 0 ? " check results : " : ".QORPart check results : ") << std::endl
         << std::endl
         << "--->  Feature Name   <--> Specs Check <--> Update Status <--> Update Stability <--- " << std::endl
         << std::endl;
}

void QORMfFile::DumpArrayLineInHtml(std::ostream& stream, QORISpecObject_var feature, int number, int specs, int naming,
                                    int journal, int update, int stability, int) {
  std::string name;
  // Stays 0 when the feature was not found; it serves as the anchor of the journal link below.
  std::uint32_t tag = 0;
  if (feature) {
    // Only the feature's own name needs escaping; the replacement names below are built from fixed
    // text and a number.
    name = QOREscapeMarkup(GetFeatureName(feature));
    tag = ScopeBodyTag(feature);
  } else if (QORDevelopmentStage(0)) {
    name = " # " + std::to_string(number) + "  (feature name not found...)";
  } else {
    name = " ?  (feature name not found...)";
  }
  stream << "<TR>" << std::endl
         << "<TD ALIGN=MIDDLE bgcolor='#99CC00'><FONT COLOR=BLUE>" << name << "</FONT></TD>" << std::endl;
  if (specs_) {
    const char* cell = FeatureCell(specs, Specs, true);
    // The anchor is the address of the feature's implementation object, printed as a pointer. It
    // can match the specification report only if that report was written with the same object in
    // the same process.
    if (specs == 1)
      WriteLinkedCell(stream, "#FFFF99", "CheckSpecifications.html",
                      static_cast<const void*>(feature ? feature->GetImpl(1) : nullptr), cell);
    else
      WriteCell(stream, "#FFFF99", cell);
  }
  if (valid_) {
    const char* namingCell = FeatureCell(naming, Naming, true);
    // The naming report is linked by feature number, unlike the journal report, which is linked by
    // the tag of the scope's body.
    if (naming == 1)
      WriteLinkedCell(stream, "#FFCC00", "CheckNaming.html", number, namingCell);
    else
      WriteCell(stream, "#FFCC00", namingCell);
    const char* journalCell = FeatureCell(journal, Journal, true);
    if (journal == 1)
      WriteLinkedCell(stream, "#FF9900", "CheckJournalMoreInformation.html", tag, journalCell);
    else
      WriteCell(stream, "#FF9900", journalCell);
  }
  const char* updateCell = FeatureCell(update, Update, true);
  // A failed update is set off by its font colour alone, without a link to a report.
  if (update == 1)
    stream << "<TD ALIGN=MIDDLE bgcolor='#CC6099'><FONT COLOR='#FFCC00'>" << updateCell << "</FONT></TD>" << std::endl;
  else
    WriteCell(stream, "#CC6099", updateCell);
  if (stability_) {
    const char* cell = FeatureCell(stability, Stability, true);
    // Both the failure, 0, and the warning, 2, lead to the report. The other columns link for the
    // value 1 only.
    if (stability == 0 || stability == 2)
      WriteLinkedCell(stream, "#CC99FF", "CheckStability.html", number, cell);
    else
      WriteCell(stream, "#CC99FF", cell);
  }
  stream << "</TR>" << std::endl;
}

void QORMfFile::DumpArrayLineInTxt(std::ostream& stream, QORISpecObject_var feature, int number, int specs, int update,
                                   int stability, int) {
  // A feature that was not found is named by its number, as in " # 42", and gets the trailer that
  // says so.
  const std::string name = feature ? GetFeatureName(feature).ConvertToChar() : " # " + std::to_string(number);
  const std::string field = Field(name, kNameFieldWidth);
  const char* trailer = feature ? kFeatureTrailer : kNotFoundTrailer;
  const char* specsCell = FeatureCell(specs, Specs, false);
  const char* updateCell = FeatureCell(update, Update, false);
  const char* stabilityCell = FeatureCell(stability, Stability, false);
  // A check that was not run, -1, counts as passed. The accepted result is 0 for specifications
  // and updates but 1 for stability.
  const bool passed =
      (specs == -1 || specs == 0) && (update == -1 || update == 0) && (stability == -1 || stability == 1);
  const char* beforeStability = nullptr;
  const char* ending = nullptr;
  if (passed) {
    beforeStability = "       <-->      ";
    ending = "         <--- ";
  } else if (update == 1) {
    beforeStability = "      <-->      ";
    ending = "          <--- ";
  } else if (stability == 0) {
    beforeStability = "       <--->      ";
    ending = "          <--- ";
  } else {
    // What fits none of the cases gets no line in the text table: for example specifications at 1
    // with update 0 and stability 1.
    return;
  }
  stream << "---> " << field << "<-->      " << specsCell << "     <-->      " << updateCell << beforeStability
         << stabilityCell << trailer << ending << std::endl;
}
