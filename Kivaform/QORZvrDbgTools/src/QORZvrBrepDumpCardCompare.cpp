// The comparison of two feature cards: their headers field by field, their card lines by the naming
// locations and selectors rebuilt from them, the mass and orientation lines with a relative tolerance, and
// the rule that combines the two verdicts.

#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "Host/Documents/QORINamingContext.h"
#include "Host/Kernel/QORRZLOutput.h"
#include "Host/Naming/QORBrpLocation.h"
#include "Host/Naming/QORNamingReference.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Runtime/QORMarkup.h"
#include "Host/Runtime/QORRuntimeLevels.h"
#include "Kivaform/Diagnostics/QORMfFile.h"
#include "Kivaform/Diagnostics/QORMfGlobalTrace.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"
#include "Kivaform/QORZvrDbgTools/src/QORZvrDumpSupport.h"

using namespace QORMfTraceManip;

namespace {

constexpr double kTolerance = 0.03;

bool WritesWebPages() {
  const QORMfFile* file = QORMfFile::GetMfFile(0);
  return file && file->IsOnAWebPage();
}

/// Writes a text that comes from a card, a reference file or a dump: on a web page it is text, not markup.
void WriteShown(const std::string& text) { Out() << (WritesWebPages() ? QOREscapeMarkup(text) : text).c_str(); }
void WriteShown(const QORUnicodeString& text) { WriteShown(text.ConvertToChar()); }

bool InDevelopmentStage() { return QORDevelopmentStage(0) != 0; }

/// The naming reference printed after the one occurrence of `keyword` in a card line; null when the keyword
/// is missing or repeated, nothing follows it, or the text is no reference.
QORHandle<QORNamingReference> ReferenceAfter(const std::string& line, const std::string& keyword) {
  const size_t at = line.find(keyword);
  if (at == std::string::npos || line.find(keyword, at + 1) != std::string::npos) return {};
  const std::string printable = line.substr(at + keyword.size());
  if (printable.empty()) return {};
  return QORNamingPrintable(QORZvrDump::Text(printable)).BuildReference();
}

/// The naming objects that card lines name, rebuilt from their printable references.
namespace QORZvrCardLines {

QORBrpLocation_var LocationOnLine(const QORINamingContext_var& context, const std::string& line) {
  if (!context) return {};
  const QORHandle<QORNamingReference> reference = ReferenceAfter(line, " node ");
  return reference ? QORBrpLocation::BuildFromReference(reference.Get()) : QORBrpLocation_var();
}

/// A reference that holds no selector is refused by the naming library: such a line names no selector.
QORReportSelect_var SelectorOnLine(const QORINamingContext_var& context, const std::string& line, bool dumped) {
  if (!context) return {};
  const QORHandle<QORNamingReference> reference = ReferenceAfter(line, "select ");
  if (!reference) return {};
  QORReportSelect_var selector;
  QORZvrDump::Guard([&] { selector = QORReportSelect::GetSelect(reference.Get()); }, [](QORError*) {});
  if (dumped) QORZvrBrepDump::DumpSelector(selector.Get(), context, 9);
  return selector;
}

}  // namespace QORZvrCardLines

/// Reads a whole decimal number; false for any other text and for a number out of the range of ints.
bool ReadInt(const std::string& text, int& value) {
  char* end = nullptr;
  const long read = std::strtol(text.c_str(), &end, 10);
  if (end == text.c_str() || read < std::numeric_limits<int>::min() || read > std::numeric_limits<int>::max())
    return false;
  value = static_cast<int>(read);
  return true;
}

bool ReadReal(const std::string& text, double& value) {
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  return end != text.c_str();
}

/// The text between the first `open` and the first `close` that follows it; empty when either is missing.
std::string Between(const std::string& text, const std::string& open, const std::string& close) {
  const size_t start = text.find(open);
  if (start == std::string::npos) return {};
  const size_t end = text.find(close, start + open.size());
  if (end == std::string::npos) return {};
  return text.substr(start + open.size(), end - start - open.size());
}

/// The feature line that begins a report: its name, an anchor on web pages, its number in a development
/// stage.
void WriteFeatureLine(const QORUnicodeString& name, const std::string& number, const std::string& numberText) {
  Out() << endl;
  if (WritesWebPages())
    Out() << " --> Feature <A NAME='" << number.c_str() << "'>" << QOREscapeMarkup(name).c_str() << "</A>";
  else
    Out() << " --> Feature " << name;
  if (InDevelopmentStage()) Out() << "(#" << numberText.c_str() << ")";
  Out() << " :" << endl;
}

/// The header fields in header order, each with the token that opens it.
constexpr const char* kFieldTokens[] = {"F",   "UE", "UTD", "IN",  "IM", "IMD", "SY",
                                        "EWS", "SC", "nbS", "nbD", "BO", "nbB"};
constexpr int kFieldCount = static_cast<int>(std::size(kFieldTokens));

/// The text of each field: from its token to the next field's token, or to the end for the last.
std::vector<std::string> FieldTexts(const std::string& header) {
  std::vector<size_t> starts;
  for (const char* token : kFieldTokens) starts.push_back(header.find(token));
  std::vector<std::string> texts(kFieldCount);
  for (int field = 0; field < kFieldCount; ++field) {
    if (starts[field] == std::string::npos) continue;
    const size_t from = starts[field] + std::string(kFieldTokens[field]).size();
    size_t to = std::string::npos;
    if (field + 1 < kFieldCount && starts[field + 1] != std::string::npos) to = starts[field + 1];
    texts[field] = to == std::string::npos || to < from ? header.substr(from) : header.substr(from, to - from);
  }
  return texts;
}

/// The messages of a flag that went from 0 to 1 and from 1 to 0.
struct FlagMessages {
  const char* token;
  const char* raised;
  const char* lowered;
};

constexpr FlagMessages kFlagMessages[] = {
    {"UE", " Feature is in Update Error. ", " Feature is no longer in Update Error. "},
    {"UTD", " Feature was not Updated and is Updated now. ", " Feature was Updated and is not Updated now. "},
    {"IN", " Feature was Activated and is now InActivated. ", " Feature was InActivated and is now Activated. "},
    {"IM", " Feature was not an Import and is one now. ", " Feature was an Import and is no longer one. "},
    {"IMD", " Feature was not Imported and is Imported now. ", " Feature was Imported and is no longer Imported. "},
    {"SY", " Feature was not Synchronized and is Synchronized now. ",
     " Feature was Synchronized and is no longer Synchronized. "},
    {"SC", " Feature has now a scope. ", " Feature does not have a scope anymore. "},
    {"BO", " Feature has now a body. ", " Feature does not have a body anymore. "},
};

constexpr FlagMessages kCountMessages[] = {
    {"nbS", " Not the same number of Cell Nodes. ", nullptr},
    {"nbD", " Not the same number of Domain Nodes. ", nullptr},
    {"nbB", " Not the same number of cells in body. ", nullptr},
};

/// Writes the message of one changed field; the up-to-date flag sets the state.
void WriteFieldChange(const std::string& token, int reference, int current, int& state) {
  for (const FlagMessages& flag : kFlagMessages) {
    if (token != flag.token) continue;
    if (reference == 0 && current == 1) {
      Out() << flag.raised;
      if (token == "UTD") state = 2;
    } else if (reference == 1 && current == 0) {
      Out() << flag.lowered;
      if (token == "UTD") state = 1;
    }
    return;
  }
  for (const FlagMessages& count : kCountMessages)
    if (token == count.token) Out() << count.raised;
}

void WriteHeaderChanges(const std::string& reference, const std::string& current, int& state) {
  const std::vector<std::string> before = FieldTexts(reference);
  const std::vector<std::string> after = FieldTexts(current);
  if (before[0] != after[0]) {
    Out() << "Father Changed from ";
    WriteShown(before[0]);
    Out() << " to ";
    WriteShown(after[0]);
    Out() << endl;
  }
  for (int field = 1; field < kFieldCount; ++field) {
    if (std::string(kFieldTokens[field]) == "EWS" || before[field] == after[field]) continue;
    int first = 0, second = 0;
    if (!ReadInt(before[field], first) || !ReadInt(after[field], second)) continue;
    if (first != second) WriteFieldChange(kFieldTokens[field], first, second, state);
  }
}

/// The values of an inertia line (value and centre) or an orientation line (its vector).
struct LineValues {
  double values[4] = {0, 0, 0, 0};
};

bool ReadLineValues(const std::string& line, const char* keyword, bool withValue, LineValues& read) {
  const size_t key = line.find(keyword);
  const size_t x = line.find('X', key == std::string::npos ? 0 : key);
  const size_t y = line.find('Y', x == std::string::npos ? 0 : x);
  const size_t z = line.find('Z', y == std::string::npos ? 0 : y);
  if (key == std::string::npos || x == std::string::npos || y == std::string::npos || z == std::string::npos)
    return false;
  const size_t afterKey = key + std::string(keyword).size();
  if (withValue && !ReadReal(line.substr(afterKey, x - afterKey), read.values[0])) return false;
  return ReadReal(line.substr(x + 1, y - x - 1), read.values[1]) &&
         ReadReal(line.substr(y + 1, z - y - 1), read.values[2]) && ReadReal(line.substr(z + 1), read.values[3]);
}

bool SameInertia(const std::string& reference, const std::string& current) {
  if (reference == current) return true;
  LineValues r, c;
  if (!ReadLineValues(reference, " inert ", true, r) || !ReadLineValues(current, " inert ", true, c)) return false;
  const double d = c.values[0] == 0.0 ? c.values[0] - r.values[0] : (c.values[0] - r.values[0]) / c.values[0];
  if (std::fabs(d) > kTolerance) return false;
  const double n = std::sqrt(c.values[1] * c.values[1] + c.values[2] * c.values[2] + c.values[3] * c.values[3]);
  if (n == 0.0) return true;
  for (int axis = 1; axis <= 3; ++axis)
    if (std::fabs((c.values[axis] - r.values[axis]) / n) > kTolerance) return false;
  return true;
}

bool SameOrientation(const std::string& reference, const std::string& current) {
  if (reference == current) return true;
  LineValues r, c;
  if (!ReadLineValues(reference, " orien ", false, r) || !ReadLineValues(current, " orien ", false, c)) return false;
  const auto length = [](const LineValues& v) {
    return std::sqrt(v.values[1] * v.values[1] + v.values[2] * v.values[2] + v.values[3] * v.values[3]);
  };
  const double lr = length(r), lc = length(c);
  if (lr == 0.0 || lc == 0.0) return true;
  const double cosine = (r.values[1] * c.values[1] + r.values[2] * c.values[2] + r.values[3] * c.values[3]) / (lr * lc);
  return !(std::fabs(cosine + 1.0) < kTolerance);
}

/// The lines of one side of a comparison, sorted into what they name.
struct ClassifiedLines {
  std::vector<QORBrpLocation_var> locations;
  std::vector<std::string> prefixes;
  std::string inertia;
  std::string orientation;
  int unlocated = 0;
  int locatedCount = 0;
  std::vector<QORReportSelect_var> selectors;
  int selectorCount = 0;
};

void RemoveEqualPairs(QORListValQORUnicodeString& reference, QORListValQORUnicodeString& current) {
  for (int position = reference.Size(); position >= 1; --position) {
    const int found = current.Locate(reference[position]);
    if (found == 0) continue;
    reference.RemovePosition(position);
    current.RemovePosition(found);
  }
}

ClassifiedLines Classify(const QORINamingContext_var& context, const QORListValQORUnicodeString& lines) {
  ClassifiedLines sorted;
  bool inertiaTaken = false, orientationTaken = false;
  for (const QORUnicodeString& line : lines) {
    const std::string text = line.ConvertToChar();
    if (const QORBrpLocation_var location = QORZvrCardLines::LocationOnLine(context, text)) {
      sorted.locations.push_back(location);
      sorted.prefixes.push_back(text.substr(0, text.find(" node ")));
    } else if (text.find(" inert ") != std::string::npos) {
      if (!inertiaTaken) sorted.inertia = text;
      inertiaTaken = true;
    } else if (text.find(" orien ") != std::string::npos) {
      if (!orientationTaken) sorted.orientation = text;
      orientationTaken = true;
    } else {
      ++sorted.unlocated;
    }
  }
  sorted.locatedCount = static_cast<int>(sorted.locations.size());
  return sorted;
}

void BuildSelectors(const QORINamingContext_var& context, const QORListValQORUnicodeString& lines,
                    ClassifiedLines& sorted) {
  for (const QORUnicodeString& line : lines)
    if (const QORReportSelect_var selector = QORZvrCardLines::SelectorOnLine(context, line.ConvertToChar(), true))
      sorted.selectors.push_back(selector);
  sorted.selectorCount = static_cast<int>(sorted.selectors.size());
}

int MatchLocations(ClassifiedLines& reference, ClassifiedLines& current) {
  int matched = 0;
  for (int at = static_cast<int>(reference.locations.size()) - 1; at >= 0; --at) {
    for (int other = static_cast<int>(current.locations.size()) - 1; other >= 0; --other) {
      if (QORBrpLocation::IsEqual(reference.locations[at].Get(), current.locations[other].Get(), 0) != 1 ||
          reference.prefixes[at] != current.prefixes[other])
        continue;
      reference.locations.erase(reference.locations.begin() + at);
      reference.prefixes.erase(reference.prefixes.begin() + at);
      current.locations.erase(current.locations.begin() + other);
      current.prefixes.erase(current.prefixes.begin() + other);
      ++matched;
      break;
    }
  }
  return matched;
}

void WriteLocations(const QORINamingContext_var& context, const ClassifiedLines& side) {
  for (size_t at = 0; at < side.locations.size(); ++at) {
    Out() << "  ";
    WriteShown(side.prefixes[at]);
    Out() << "  ";
    // The naming reference's text holds the names of features.
    if (side.locations[at]) WriteShown(QORZvrDump::DescribeLocation(*side.locations[at], context, 2).line);
    Out() << endl;
  }
}

void ReportUnmatchedLocations(const QORINamingContext_var& context, const QORUnicodeString& name, int number,
                              const ClassifiedLines& reference, const ClassifiedLines& current, int isBRep) {
  if (isBRep == 1) {
    std::ostream& out = QORRZLOutput::GetOut();
    out << "IsSameSuiteCards: LightVerification, on shunte pour " << name.ConvertToChar() << "(#" << number << ")"
        << "\n";
    if (!reference.locations.empty())
      out << "IsSameSuiteCards: LightVerification, on shunte nbRefListLoc=" << reference.locations.size() << "\n";
    if (!current.locations.empty())
      out << "IsSameSuiteCards: LightVerification, on shunte nbCompListLoc=" << current.locations.size() << "\n";
    return;
  }
  const std::string numberText = std::to_string(number);
  WriteFeatureLine(name, numberText, numberText);
  const bool web = WritesWebPages();
  if (!reference.locations.empty()) {
    if (web)
      Out() << "<FONT COLOR=ORANGE><B>nodes not found:</B></FONT><br> ";
    else
      Out() << "nodes not found:" << endl;
    WriteLocations(context, reference);
  }
  if (!current.locations.empty()) {
    if (web)
      Out() << "<B>new nodes:</B><br> ";
    else
      Out() << "new nodes:" << endl;
    WriteLocations(context, current);
  }
}

int MatchSelectors(const QORINamingContext_var& context, ClassifiedLines& reference, ClassifiedLines& current) {
  int matched = 0;
  for (const QORReportSelect_var& selector : reference.selectors) {
    bool found = false;
    for (size_t other = 0; other < current.selectors.size(); ++other) {
      if (selector->IsEqual(current.selectors[other].Get()) != 1) continue;
      current.selectors.erase(current.selectors.begin() + static_cast<long>(other));
      found = true;
      ++matched;
      break;
    }
    if (found) continue;
    QORUnicodeString text;
    QORZvrBrepDump::DumpSelector(selector.Get(), context, text, 0);
    Out() << "selector not found ";
    WriteShown(text);
    Out() << endl;
  }
  if (!current.selectors.empty()) {
    Out() << "new selectors" << endl;
    for (const QORReportSelect_var& selector : current.selectors) {
      QORUnicodeString text;
      QORZvrBrepDump::DumpSelector(selector.Get(), context, text, 0);
      WriteShown(text);
      Out() << endl;
    }
  }
  return matched;
}

/// The orientation verdict of modes 6 and 526: a reversed orientation is reported and sets state 5.
void CheckOrientation(const ClassifiedLines& reference, const ClassifiedLines& current, int& state) {
  if (SameOrientation(reference.orientation, current.orientation)) return;
  if (WritesWebPages())
    Out() << "     this feature <FONT COLOR=ORANGE><B>changed its orientation</B></FONT> during update: Error.";
  else
    Out() << "     this feature changed its orientation during update: Error.";
  Out() << endl;
  state = 5;
}

}  // namespace

unsigned char QORZvrBrepDump::IsSameEnteteCards(const QORINamingContext_var& context, QORUnicodeString& name,
                                                QORUnicodeString& referenceHeader, QORUnicodeString& currentHeader,
                                                int mode, int& featureNumber, int& state, int isBRep) {
  (void)context, (void)mode, (void)isBRep;
  state = 0;
  featureNumber = 0;
  const std::string reference = referenceHeader.ConvertToChar();
  const std::string current = currentHeader.ConvertToChar();
  const std::string numberText = Between(reference, "$", "F");
  ReadInt(numberText, featureNumber);
  if (reference == current) return 1;
  if (Between(current, "$", "F") != numberText) {
    Out() << "       ERROR: Compared cards are not corresponding to the same feature. INVALID TEST" << endl;
    state = -1;
    return 0;
  }
  WriteFeatureLine(name, std::to_string(featureNumber), numberText);
  WriteHeaderChanges(reference, current, state);
  Out() << endl;
  return 0;
}

unsigned char QORZvrBrepDump::IsSameSuiteCards(const QORINamingContext_var& context, QORUnicodeString& name,
                                               QORListValQORUnicodeString& referenceLines,
                                               QORListValQORUnicodeString& currentLines, int mode, int featureNumber,
                                               int& state, int isBRep) {
  state = 0;
  RemoveEqualPairs(referenceLines, currentLines);
  ClassifiedLines reference = Classify(context, referenceLines);
  ClassifiedLines current = Classify(context, currentLines);
  if (referenceLines.Size() > reference.locatedCount) {
    BuildSelectors(context, referenceLines, reference);
    BuildSelectors(context, currentLines, current);
  }
  const int matchedLocations = MatchLocations(reference, current);
  if (InDevelopmentStage()) {
    if (reference.unlocated > 0)
      Out() << " warning: some locations were null before update (" << reference.unlocated
            << "). They may have contained a feature which had been deleted." << endl;
    if (current.unlocated > 0)
      Out() << " warning: some locations are null(" << current.unlocated
            << "). They may contain a feature which has been deleted." << endl;
  }
  if (!reference.locations.empty() || !current.locations.empty())
    ReportUnmatchedLocations(context, name, featureNumber, reference, current, isBRep);
  const int matchedSelectors = MatchSelectors(context, reference, current);

  const bool allMatched = matchedLocations == reference.locatedCount && matchedLocations == current.locatedCount &&
                          matchedSelectors == reference.selectorCount && matchedSelectors == current.selectorCount;
  switch (mode) {
    case 5:
    case 52:
      if (allMatched && SameInertia(reference.inertia, current.inertia)) return 1;
      state = 4;
      return 0;
    case 526:
      CheckOrientation(reference, current, state);
      return allMatched && SameInertia(reference.inertia, current.inertia) && state == 0 ? 1 : 0;
    case 6:
      CheckOrientation(reference, current, state);
      return allMatched && state == 0 ? 1 : 0;
    default:
      if (allMatched) return 1;
      state = 3;
      return 0;
  }
}

unsigned char QORZvrBrepDump::IsSameFeatureCards(const QORINamingContext_var& context, QORUnicodeString& name,
                                                 QORUnicodeString& referenceHeader,
                                                 QORListValQORUnicodeString& referenceLines,
                                                 QORUnicodeString& currentHeader,
                                                 QORListValQORUnicodeString& currentLines, int mode, int& state,
                                                 int isBRep) {
  int headerState = 0, number = 0;
  const unsigned char sameHeaders =
      IsSameEnteteCards(context, name, referenceHeader, currentHeader, mode, number, headerState, isBRep);
  if (!sameHeaders && headerState == 1) {
    state = 1;
    return 0;
  }
  const unsigned char sameLines =
      IsSameSuiteCards(context, name, referenceLines, currentLines, mode, number, state, isBRep);
  if (sameLines) {
    if (headerState == 2) state = 2;
    return 1;
  }
  if (headerState == 2 && state != 5) state = 2;
  return 0;
}

unsigned char QORZvrBrepDump::IsSameFeatureCards(const QORINamingContext_var& context,
                                                 QORUnicodeString& referenceHeader,
                                                 QORListValQORUnicodeString& referenceLines,
                                                 QORUnicodeString& currentHeader,
                                                 QORListValQORUnicodeString& currentLines, int mode, int& state) {
  QORUnicodeString name;
  return IsSameFeatureCards(context, name, referenceHeader, referenceLines, currentHeader, currentLines, mode, state,
                            0);
}

QORBrpLocation_var QORZvrBrepDump::GetBrpLocationFromCard(const QORINamingContext_var& context,
                                                          QORUnicodeString& line) {
  return QORZvrCardLines::LocationOnLine(context, line.ConvertToChar());
}

QORReportSelect_var QORZvrBrepDump::GetSelectorFromCard(const QORINamingContext_var& context, QORUnicodeString& line) {
  return QORZvrCardLines::SelectorOnLine(context, line.ConvertToChar(), true);
}

QORHandle<QORNamingReference> QORZvrBrepDump::GetNamingReferenceFromCard(const QORINamingContext_var& context,
                                                                         QORUnicodeString& line, int unused) {
  (void)unused;
  const std::string text = line.ConvertToChar();
  QORHandle<QORNamingReference> reference;
  if (text.find(" node ") != std::string::npos) {
    if (const QORBrpLocation_var location = QORZvrCardLines::LocationOnLine(context, text))
      reference = location->GetNamingReference();
  } else if (const QORReportSelect_var selector = QORZvrCardLines::SelectorOnLine(context, text, false)) {
    reference = selector->GetNamingReference();
  }
  return reference;
}
