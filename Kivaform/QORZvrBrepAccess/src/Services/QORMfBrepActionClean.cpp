// The MGN18 clean action: the correction of the part container over its features, the suspicious edge
// fillets among those it impacted, and their report.

#include "Kivaform/QORZvrBrepAccess/QORMfBrepActionClean.h"

#include <algorithm>
#include <new>
#include <ostream>

#include "Host/Kernel/QORRZLOutput.h"
#include "Host/Modeler/BRepFeatures/QORIMfPointOnEdge.h"
#include "Host/Modeler/BRepFeatures/QORIZviPrtContClean.h"
#include "Host/Modeler/Bodies/QORIEdgeFillet.h"
#include "Host/Modeler/Services/QORKivaServicesLive.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORMarkup.h"

namespace {

// One trail for each public step that can refuse. The codes go by step: 90xx for the run, 91xx for
// the suspicious features, 92xx for the supplementary list, 93xx for the whole report and 94xx for
// one line of it.
constexpr QORTrail kRunTrail{"QORMfBrepActionClean::RunCleanMGN18"};
constexpr QORTrail kSuspiciousTrail{"QORMfBrepActionClean::GetResultingSuspiciousFeatures"};
constexpr QORTrail kSupplementaryTrail{"QORMfBrepActionClean::AddSupplementarList"};
constexpr QORTrail kTotalTrail{"QORMfBrepActionClean::ExportTotalInformation"};
constexpr QORTrail kLocalTrail{"QORMfBrepActionClean::ExportLocalInformation"};

// Callers pass the mode as a plain int, so the exports check it with IsMode before they write
// anything.
enum Mode : int { Text = 0, Xml = 1 };
constexpr const char* kRoot = "QORZvrMGN18AdvancedCheck";

bool IsMode(int mode) { return mode == Text || mode == Xml; }

// A null list counts as 0. That is the normal case for the supplementary values when no second
// part is compared.
int CountOf(const QORRawCollint* values, int value) {
  return values ? static_cast<int>(std::count(values->begin(), values->end(), value)) : 0;
}

/// One attribute: a blank, the name, "=", and the value between quotes (blanks in text mode). Values go
/// escaped into XML.
QORUnicodeString Attribute(int mode, const char* name, const QORUnicodeString& value) {
  // For the name NbMGN18Errors and the value 3, text mode gives " NbMGN18Errors= 3 " and XML mode
  // gives " NbMGN18Errors="3"". The leading blank lets attributes be joined without a separator.
  const QORUnicodeString quote(mode == Xml ? "\"" : " ");
  const QORUnicodeString shown = mode == Xml ? QORUnicodeString(std::string_view(QOREscapeMarkup(value))) : value;
  return QORUnicodeString(" ") + QORUnicodeString(name) + QORUnicodeString("=") + quote + shown + quote;
}
QORUnicodeString Attribute(int mode, const char* name, int value) {
  return Attribute(mode, name, QORUnicodeString::BuildFromNum(value, "%d"));
}

// The corner text ends in four blanks, which bring its 29 characters to the 33 of the
// relimiting-point text, so the columns after it line up in text mode. The blanks go into the XML
// value as well.
const char* CategoryText(int category) {
  switch (category) {
    case QORMfBrepActionClean::VariableRadius:
      return "VariableRadius";
    case QORMfBrepActionClean::RelimitingPoint:
      return "ConstantRadiusWithRelimitingPoint";
    case QORMfBrepActionClean::BlendCorner:
      return "ConstantRadiusWithBlendCorner    ";
    default:
      return "Undefined";
  }
}

/// "YES" for the value meaning yes, "NO" for the one meaning no, "Undefined" for any other.
const char* YesNo(int value, int yes, int no) { return value == yes ? "YES" : value == no ? "NO" : "Undefined"; }

/// The category of an impacted feature: what makes an edge fillet worth a look after its edges were
/// reoriented.
int CategoryOf(const QORISpecObject_var& feature) {
  // The tests run in a fixed order and the first hit wins: a fillet with a variable radius and
  // blend corners is filed under VariableRadius. A query that fails counts as a no and the next
  // test is tried, so a fillet that answers none of them ends up as Unsuspicious. Features that
  // are not edge fillets stop here.
  const auto fillet = As<QORIEdgeFillet>(feature);
  if (!fillet) return QORMfBrepActionClean::Unsuspicious;
  int radiusType = 0;
  if (SUCCEEDED(fillet->GetRadiusType(radiusType)) && radiusType == 1) return QORMfBrepActionClean::VariableRadius;
  QORListValQORBaseUnknown_var relimiting;
  if (SUCCEEDED(fillet->GetRelimitingElements(relimiting)))
    for (const auto& element : relimiting)
      if (As<QORIMfPointOnEdge>(element)) return QORMfBrepActionClean::RelimitingPoint;
  int corners = 0;
  if (SUCCEEDED(fillet->GetNbBlendCorners(corners)) && corners > 0) return QORMfBrepActionClean::BlendCorner;
  return QORMfBrepActionClean::Unsuspicious;
}

QORUnicodeString ShownNameOf(const QORBaseUnknown_var& feature) {
  return QORKivaServicesLive::GetCorrectName(feature, QORUnicodeString("??"), 0, QORKivaServicesLive::ShownName);
}

/// Makes the list; false when it cannot be made.
template <class List>
bool Make(std::unique_ptr<List>& list) {
  // The nothrow form gives a null pointer when there is no memory for the list, so the caller can
  // refuse with a code.
  list.reset(new (std::nothrow) List());
  return list != nullptr;
}

}  // namespace

QORMfBrepActionClean::QORMfBrepActionClean() = default;

QORMfBrepActionClean::~QORMfBrepActionClean() { ResetData(); }

// Accepts a null container; it is RunCleanMGN18 that refuses one, with 9002.
HRESULT QORMfBrepActionClean::SetContainer(const QORIContainer_var& container) {
  container_ = container;
  return S_OK;
}

// Has to be called before the run, which then checks the features again after the correction.
// ResetData switches it off.
HRESULT QORMfBrepActionClean::SetVerificationCheck() {
  verification_ = 1;
  return S_OK;
}

// A non-zero value adds the closed state to the report: a count in the header and an attribute on
// each feature line.
void QORMfBrepActionClean::SetAffichageEnSus(int display) { display_ = display; }

// Returns the action to its unused state, settings included: the container, the display and the
// verification have to be set again before the next run.
void QORMfBrepActionClean::ResetData() {
  container_ = {};
  display_ = 0;
  runState_ = NotRun;
  verification_ = 0;
  errors_ = corrections_ = impacted_ = reoriented_ = 0;
  suspicious_.reset();
  reorientations_.reset();
  closed_.reset();
  categories_.reset();
  supplementary_.reset();
}

// Corrects the features of the container, checks them again if asked to, then keeps the suspicious
// ones for the report. The results stay in the members for the getters and exports, which are
// meant to be called after this.
HRESULT QORMfBrepActionClean::RunCleanMGN18() {
  if (!container_) return kRunTrail.Fail(9002);
  // Lists from an earlier run block a new one until ResetData, so the results of two runs do not
  // mix. A run that impacted no feature makes no lists and does not block the next.
  if (suspicious_ || reorientations_ || closed_ || categories_) return kRunTrail.Fail(9005);
  // The handles hold the listed objects until the run ends, on every path.
  const QORListValQORBaseUnknown_var members = container_->ListMembers(QORISpecObject::InterfaceName());
  _SEQUENCE_QORBaseUnknown_ptr features;
  for (const auto& member : members) features.push_back(member.Get());
  try {
    const auto clean = As<QORIZviPrtContClean>(container_);
    QORListValQORISpecObject_var impacted;
    QORRawCollint reorientations, closed;
    if (clean) {
      clean->CleanAsMGN18(features, &errors_, &corrections_, &impacted, &reorientations, &closed);
      // The state follows the errors found, not the corrections made. NoError later lets
      // GetResultingSuspiciousFeatures succeed with nothing to give.
      runState_ = errors_ > 0 ? ErrorsFound : NoError;
      if (verification_) {
        int remaining = 0;
        QORListValQORISpecObject_var still;
        clean->CheckAsMGN18(features, &remaining, &still);
        // Errors that remain after the correction make the run fail with 9011. This happens before
        // the impacted features are counted and kept, so the error and correction counts are
        // filled in by then, but not the lists.
        if (remaining != 0) {
          TraceVerification(remaining, still, impacted);
          return kRunTrail.Fail(9011);
        }
      }
    }
    impacted_ = impacted.Size();
    // The lists are made only when something was impacted; the exports take their absence as
    // nothing to list.
    if (impacted_ != 0 && FAILED(KeepSuspiciousFeatures(impacted, reorientations, closed))) return E_FAIL;
    // Without the cleaning interface on the container nothing was run, and the state left at
    // NotRun turns that into a refusal instead of an empty success.
    if (runState_ == NotRun) return kRunTrail.Fail(9091);
    return S_OK;
  } catch (const QORThrown& thrown) {
    // What was gathered stays, but a run cut short by an error is no success.
    thrown.Flush();
    return kRunTrail.Fail(9099);
  }
}

HRESULT QORMfBrepActionClean::KeepSuspiciousFeatures(const QORListValQORISpecObject_var& impacted,
                                                     const QORRawCollint& reorientations, const QORRawCollint& closed) {
  // The four lists are filled together, one entry each for a suspicious feature, so that one
  // position means the same feature in all of them. The getters and exports check their sizes
  // against this rule.
  if (!Make(suspicious_) || !Make(reorientations_) || !Make(closed_) || !Make(categories_)) return kRunTrail.Fail(9021);
  for (int i = 1; i <= impacted.Size(); i++) {
    const QORISpecObject_var& feature = impacted[i];
    if (!feature) continue;
    // The value lists may be shorter than the feature list. A missing value becomes 0, which the
    // report shows as "Undefined" for the reorientation and as "NO" for closed.
    const int reorientation = i <= reorientations.Size() ? reorientations[i] : 0;
    const int closedValue = i <= closed.Size() ? closed[i] : 0;
    // Counted before the category test, hence over all impacted features, while the report counts
    // the suspicious ones alone. If three features have -1 and one of them is suspicious,
    // GetVariousNumbers gives 3 and the header 1.
    if (reorientation == -1) reoriented_++;
    const int category = CategoryOf(feature);
    // Works by range, so it depends on the order of the category values: one added for a
    // suspicious case has to lie between VariableRadius and BlendCorner.
    if (category < VariableRadius || category > BlendCorner) continue;
    suspicious_->Append(feature);
    reorientations_->Append(reorientation);
    closed_->Append(closedValue);
    categories_->Append(category);
  }
  return S_OK;
}

// Writes to the host output and changes no state. The failure itself is returned by the run.
void QORMfBrepActionClean::TraceVerification(int remaining, const QORListValQORISpecObject_var& still,
                                             const QORListValQORISpecObject_var& corrected) const {
  std::ostream& out = QORRZLOutput::GetOut();
  out << " ............ QORMfBrepActionClean::RunCleanMGN18 ..... ayayay VerificationCheck\n";
  out << "  NbFBRepMoreVerificationCheck= " << remaining << "\n";
  out << "  NbImpactedMoreVerificationCheck= " << still.Size() << "\n";
  for (int i = 1; i <= still.Size(); i++) {
    out << i << "/" << still.Size() << ": " << ShownNameOf(still[i]).ConvertToChar();
    // A feature that the correction impacted and that still shows an error was corrected in part.
    if (corrected.Locate(still[i])) out << " already processed partially";
    out << "\n";
  }
}

void QORMfBrepActionClean::GetVariousNumbers(int& errors, int& corrections, int& impacted, int& reoriented) const {
  errors = errors_;
  corrections = corrections_;
  impacted = impacted_;
  reoriented = reoriented_;
}

// Adds to the caller's four lists without clearing them.
HRESULT QORMfBrepActionClean::GetResultingSuspiciousFeatures(QORListValQORISpecObject_var& features,
                                                             QORRawCollint& reorientations, QORRawCollint& closed,
                                                             QORRawCollint& categories) const {
  // After a run without errors this succeeds and leaves the lists untouched. Before a run, or
  // after one that found errors but impacted no feature, there are no lists and the answer is
  // 9101.
  if (runState_ == NoError) return S_OK;
  if (!suspicious_ || !reorientations_ || !closed_ || !categories_) return kSuspiciousTrail.Fail(9101);
  const int count = suspicious_->Size();
  // Tested before the first append, so that a mismatch leaves the caller's lists as they were.
  if (reorientations_->Size() != count || closed_->Size() != count || categories_->Size() != count)
    return kSuspiciousTrail.Fail(9103);
  for (int i = 1; i <= count; i++) {
    features.Append((*suspicious_)[i]);
    reorientations.Append((*reorientations_)[i]);
    closed.Append((*closed_)[i]);
    categories.Append((*categories_)[i]);
  }
  return S_OK;
}

// Takes one value per suspicious feature, in the order GetResultingSuspiciousFeatures gives them,
// so it comes after the run. In the report 1 is a geometrical difference with the second part and
// 0 is none. A second call replaces the values of the first.
HRESULT QORMfBrepActionClean::AddSupplementarList(const QORRawCollint& values) {
  if (!suspicious_) return kSupplementaryTrail.Fail(9203);
  if (values.Size() != suspicious_->Size()) return kSupplementaryTrail.Fail(9205);
  supplementary_.reset(new (std::nothrow) QORRawCollint(values));
  if (!supplementary_) return kSupplementaryTrail.Fail(9207);
  return S_OK;
}

// Gives the positions of the suspicious features, counted from 1, with the most pressing first.
// Take supplementary values 0, 1, 2, 0 and reorientations 1, 1, -1, -1: the first pass takes 2,
// the next takes 3, the reoriented pass adds 4 as 3 is already there, and the last adds 1. The
// order is 2, 3, 4, 1.
std::vector<int> QORMfBrepActionClean::ReportOrder() const {
  std::vector<int> order;
  const int count = suspicious_ ? suspicious_->Size() : 0;
  // Appends the positions that meet the condition and are not yet in the order, so a feature that
  // fits several passes is listed once, at its earliest. Within a pass the positions rise.
  auto take = [&](auto&& wanted) {
    for (int i = 1; i <= count; i++)
      if (std::find(order.begin(), order.end(), i) == order.end() && wanted(i)) order.push_back(i);
  };
  if (supplementary_) {
    take([&](int i) { return (*supplementary_)[i] == 1; });
    take([&](int i) { return (*supplementary_)[i] != 0 && (*supplementary_)[i] != 1; });
  }
  take([&](int i) { return (*reorientations_)[i] == -1; });
  // Accepts whatever is left, so that no suspicious feature is missing from the report.
  take([](int) { return true; });
  return order;
}

// Appends three lines: the title or XML declaration, the parts, and the global counts. In XML mode
// the root element stays open; ExportTotalInformation closes it after the features.
void QORMfBrepActionClean::ExportHeader(int mode, const QORUnicodeString& firstPart, const QORUnicodeString& secondPart,
                                        int count, int closed, int reoriented, int differing,
                                        QORListValQORUnicodeString& lines) const {
  const bool xml = mode == Xml;
  lines.Append(QORUnicodeString(xml ? "<?xml version=\"1.0\" encoding=\"UTF-8\"?>" : "======> Bilan des features  "));
  QORUnicodeString root(xml ? QORUnicodeString("<") + QORUnicodeString(kRoot) : QORUnicodeString());
  root += Attribute(mode, "Part1", firstPart);
  // A second part name is what marks a comparison; without it neither the second part nor the
  // count of differences is mentioned.
  if (!secondPart.IsEmpty()) {
    root += Attribute(mode, "ComparePart", QORUnicodeString("YES"));
    root += Attribute(mode, "Part2", secondPart);
  }
  if (xml) root += QORUnicodeString(">");
  lines.Append(root);
  QORUnicodeString result(xml ? "    <GlobalResultOnPart1" : "    ");
  // These two totals come from the run itself and cover more than the listed features; the counts
  // after them concern the suspicious ones.
  result += Attribute(mode, "NbMGN18Errors", errors_);
  result += Attribute(mode, "NbEdgeFilletsMGN18Errors", impacted_);
  result += Attribute(mode, "NbSuspiciousEdgeFillets", count);
  if (display_) result += Attribute(mode, "NbSuspiciousEdgeFilletsClosed", closed);
  result += Attribute(mode, "NbSuspiciousEdgeFilletsReoriented", reoriented);
  if (!secondPart.IsEmpty())
    result += Attribute(mode, "NbSuspiciousEdgeFilletsWithGeometricalDifferenceWithPart2", differing);
  if (xml) result += QORUnicodeString("/>");
  lines.Append(result);
}

// Checks all the lists first, then writes the header, the block of features and the closing line.
// The checks come before the first append, so their refusals leave the lines as they were.
HRESULT QORMfBrepActionClean::ExportTotalInformation(int mode, const QORUnicodeString& firstPart,
                                                     const QORUnicodeString& secondPart,
                                                     QORListValQORUnicodeString& lines) const {
  if (!IsMode(mode)) return kTotalTrail.Fail(9303);
  // No lists is a valid state, for instance after a run that impacted nothing: the report then has
  // the header with counts of 0 and no block of features.
  const bool listed = suspicious_ && reorientations_ && closed_ && categories_;
  const int count = listed ? suspicious_->Size() : 0;
  if (listed) {
    if (reorientations_->Size() != count || categories_->Size() != count) return kTotalTrail.Fail(9310);
    if (display_ && closed_->Size() != count) return kTotalTrail.Fail(9311);
    // A comparison with features to show needs the values of AddSupplementarList. With no
    // suspicious feature there is nothing to compare, and they may be missing.
    if (!secondPart.IsEmpty() && count > 0 && !supplementary_) return kTotalTrail.Fail(9312);
    if (supplementary_ && supplementary_->Size() != count) return kTotalTrail.Fail(9314);
  }
  const int closed = listed ? CountOf(closed_.get(), 1) : 0;
  const int reoriented = listed ? CountOf(reorientations_.get(), -1) : 0;
  const int differing = listed ? CountOf(supplementary_.get(), 1) : 0;
  ExportHeader(mode, firstPart, secondPart, count, closed, reoriented, differing, lines);
  if (count > 0) {
    const QORUnicodeString block(secondPart.IsEmpty() ? "SuspiciousEdgeFillets" : "EdgeFilletsToCheckManually");
    // Written in both modes: in XML it opens the block, in text it serves as a heading, which is
    // why only XML gets a closing line.
    lines.Append(QORUnicodeString("    <") + block + QORUnicodeString(">"));
    for (const int index : ReportOrder()) {
      QORUnicodeString line;
      // A failure here leaves the lines appended so far with the caller.
      if (FAILED(ExportLocalInformation(mode, index, 0, line))) return E_FAIL;
      lines.Append(line);
    }
    if (mode == Xml) lines.Append(QORUnicodeString("    </") + block + QORUnicodeString(">"));
  }
  if (mode == Xml) lines.Append(QORUnicodeString("</") + QORUnicodeString(kRoot) + QORUnicodeString(">"));
  return S_OK;
}

// Writes the line of one suspicious feature, by its position from 1. The unnamed third parameter
// has no effect.
HRESULT QORMfBrepActionClean::ExportLocalInformation(int mode, int index, int, QORUnicodeString& line) const {
  // Emptied before the checks, so a refusal does not leave old text behind.
  line = QORUnicodeString();
  if (!IsMode(mode)) return kLocalTrail.Fail(9403);
  if (!suspicious_ || !reorientations_ || !closed_ || !categories_) return kLocalTrail.Fail(9405);
  if (index < 1 || index > suspicious_->Size()) return kLocalTrail.Fail(9411);
  const QORISpecObject_var& feature = (*suspicious_)[index];
  // A null entry is no error: the line stays empty, and ExportTotalInformation appends it as such.
  if (!feature) return S_OK;
  line = QORUnicodeString(mode == Xml ? "        <Feature" : "        ");
  line += Attribute(mode, "FeatName", ShownNameOf(feature));
  line += Attribute(mode, "Category", QORUnicodeString(CategoryText((*categories_)[index])));
  line += Attribute(mode, "Reorientation", QORUnicodeString(YesNo((*reorientations_)[index], -1, 1)));
  if (display_) line += Attribute(mode, "Closed", QORUnicodeString(YesNo((*closed_)[index], 1, 0)));
  // The position is valid in this list too, because AddSupplementarList takes only a list as long
  // as that of the suspicious features. A value other than 1 or 0 is shown as "Undefined".
  if (supplementary_)
    line += Attribute(mode, "GeometricalDifferenceWithPart2", QORUnicodeString(YesNo((*supplementary_)[index], 1, 0)));
  if (mode == Xml) line += QORUnicodeString("/>");
  return S_OK;
}
