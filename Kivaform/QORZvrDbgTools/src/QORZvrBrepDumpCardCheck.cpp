// The two regression checks built on feature cards: a reference file of a part's cards compared with the
// part later, and a snapshot of cards (and bodies) taken before an update and compared after it.

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Host/Documents/QORIContainer.h"
#include "Host/Documents/QORINamingContext.h"
#include "Host/Kernel/QORBody.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/GeometricalElements/QORIGeometricalElement.h"
#include "Host/Modeler/Update/QORIMechanicalProperties.h"
#include "Host/Runtime/QORBreadcrumb.h"
#include "Host/Runtime/QORMarkup.h"
#include "Host/Runtime/QORRuntimeLevels.h"
#include "Host/Runtime/QORScopeGuard.h"
#include "Host/Runtime/QORString.h"
#include "Kivaform/Diagnostics/QORMfFile.h"
#include "Kivaform/Diagnostics/QORMfGlobalTrace.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRepServices.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBrepPrivTools.h"
#include "Kivaform/QORZvrBrepModel/QORMfGNServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrBrepModel/QORMfTopoServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"
#include "Kivaform/QORZvrDbgTools/src/QORZvrDumpSupport.h"
#include "Kivaform/QORZvrServices/QORZvrBodyMapping.h"
#include "Kivaform/QORZvrServices/QORZvrOrderingServices.h"

using namespace QORMfTraceManip;

namespace {

/// The naming graph of a container; null for an empty one.
QORBrpGraph* GraphIfAny(const QORIContainer_var& container) {
  return container ? QORMfGNServices::GetGraph(container) : nullptr;
}

constexpr const char* kTitle = "DumpContainerFeatureCard mode: ";

/// One feature's card: read from a file or kept by the snapshot.
struct CardEntry {
  int number = 0;
  QORUnicodeString header;
  QORListValQORUnicodeString lines;
};

/// What a saved body is.
enum SavedBody : int { NothingSaved = 0, CopiedBody = 1, GeneratedCellsBody = 2 };

/// The process-wide snapshot between InitCardCheck and PerformCardCheck.
struct CardSnapshot {
  int mode = 0;
  std::vector<CardEntry> entries;
  bool withBodies = false;
  std::vector<QORBody_var> bodies;
  std::vector<int> states;

  void Clear() {
    entries.clear();
    bodies.clear();
    states.clear();
    withBodies = false;
  }
};

CardSnapshot& Snapshot() {
  static CardSnapshot snapshot;
  return snapshot;
}

/// Sends the trace stream into a stream for as long as it lives.
class TraceRedirection {
 public:
  TraceRedirection(std::ostream& stream, bool html) { QORMfTrace::trace.SetOstream(&stream, html ? 1 : 0); }
  ~TraceRedirection() { QORMfTrace::trace.ResetOstream(); }
  TraceRedirection(const TraceRedirection&) = delete;
  TraceRedirection& operator=(const TraceRedirection&) = delete;
};

QORUnicodeString FeatureNameOf(const QORISpecObject_var& feature) {
  QORUnicodeString name = QORMfFile::GetFeatureName(feature);
  if (name.IsEmpty()) name = QORUnicodeString("(no name is available...)");
  return name;
}

/// The lines of every section of a card file, and the mode of the last section.
struct CardFile {
  int mode = 0;
  int headers = 0;
  std::vector<std::string> lines;
};

/// Reads the sections of a card file. Lines are read whole, whatever their length.
void ReadSections(std::istream& file, CardFile& read) {
  std::string line;
  bool inSection = false;
  while (std::getline(file, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!inSection) {
      const size_t title = line.find(kTitle);
      if (title == std::string::npos) continue;
      // A mode out of the range of numbers is no mode, not the one its low bits would make.
      read.mode = 0;
      QORReadLeadingInt(line.c_str() + title + std::string(kTitle).size(), read.mode);
      inSection = true;
      continue;
    }
    read.lines.push_back(line);
    if (line.find('$') != std::string::npos) ++read.headers;
    if (line.find("--- Diff Dump --- End") != std::string::npos) inSection = false;
  }
}

/// The entries of the collected lines: a header opens one, "#" lines go to the current one.
std::vector<CardEntry> EntriesOf(const std::vector<std::string>& lines) {
  std::vector<CardEntry> entries;
  for (const std::string& line : lines) {
    const size_t header = line.find('$');
    if (header != std::string::npos) {
      entries.push_back({0, QORZvrDump::Text(line.substr(header)), {}});
      continue;
    }
    const size_t card = line.find('#');
    if (card != std::string::npos && !entries.empty()) entries.back().lines.Append(QORZvrDump::Text(line.substr(card)));
  }
  return entries;
}

/// The feature number of a header: the text between its first "$" and its first "F"; -1 without them, or
/// when the text is no number or one out of the range of numbers, which then names no feature.
int HeaderNumber(const std::string& header) {
  const size_t dollar = header.find('$');
  const size_t father = header.find('F');
  if (dollar == std::string::npos || father == std::string::npos || father < dollar) return -1;
  const std::string text = header.substr(dollar + 1, father - dollar - 1);
  Out() << "DiezeleStr " << QORZvrDump::Text(text) << endl;
  int number = -1;
  return QORReadLeadingInt(text.c_str(), number) == QORNumberRead::Read ? number : -1;
}

QORISpecObject_var FindFeature(int number, const QORINamingContext_var& context) {
  if (number < 0) return {};
  return As<QORISpecObject>(QORMfBRepServices::FindFeature(static_cast<std::uint32_t>(number), context, 0, 0));
}

/// Compares one entry of a file with the feature's current card; false when they differ, or when the feature
/// is gone or cannot be carded, since nothing then shows it unchanged.
bool CompareEntry(const QORINamingContext_var& context, QORBrpGraph* graph, CardEntry& entry, int mode) {
  const int number = HeaderNumber(entry.header.ConvertToChar());
  const QORISpecObject_var feature = FindFeature(number, context);
  QORUnicodeString header;
  QORListValQORUnicodeString lines;
  if (!feature || QORZvrBrepDump::GetFeatureCard(feature, graph, header, lines, mode) != 0) {
    Out() << "Diff Compare ERROR: Cannot compute cards on current Part for Feature #" << number;
    return false;
  }
  QORUnicodeString name = FeatureNameOf(feature);
  const int isBRep = As<QORIMfBRep>(feature) ? 1 : 0;
  int state = 0;
  return QORZvrBrepDump::IsSameFeatureCards(context, name, entry.header, entry.lines, header, lines, mode, state,
                                            isBRep) != 0;
}

unsigned char CompareWithFile(const QORIContainer_var& container, const QORUnicodeString& path) {
  QORBrpGraph* graph = GraphIfAny(container);
  std::ifstream file(path.ConvertToChar());
  if (!file) {
    Out() << comError << " Cannot read File : " << path << endl;
    return 0;
  }
  CardFile read;
  ReadSections(file, read);
  if (read.headers == 0) return 1;
  const QORINamingContext_var context = As<QORINamingContext>(container);
  if (!context) return 1;
  unsigned char same = 1;
  for (CardEntry& entry : EntriesOf(read.lines))
    if (!CompareEntry(context, graph, entry, read.mode)) same = 0;
  return same;
}

bool IsInUpdateError(const QORISpecObject_var& feature) {
  const QORHandle<QORIUpdateError> error = As<QORIUpdateError>(feature);
  return error && error->TestExistingUpdateError() != 0;
}

/// The body of the feature's generated cells; null when none is made.
QORBody_var BodyOfGeneratedCells(const QORISpecObject_var& feature) {
  QORBody_var body;
  QORGeoFactory_var factory;
  if (FAILED(QORMfBrepPrivTools::CreateBodyFromGenerCells(feature, body, factory))) return {};
  return body;
}

QORBody_var ScopeBody(const QORISpecObject_var& feature) {
  QORBrpScope* scope = QORMfGNServices::GetScope(feature, nullptr, 0);
  return scope ? QORMfGNServices::GetBody(scope) : QORBody_var();
}

/// Saves the feature's body for the later comparison: from its generated cells for a geometrical element,
/// else a copy of its scope's body.
void SaveBody(const QORISpecObject_var& feature, QORBody_var& saved, int& state) {
  state = NothingSaved;
  if (IsInactive(feature) || !feature->IsUpToDate(QORBaseUnknown_var()) || IsInUpdateError(feature)) return;
  const QORBody_var body = ScopeBody(feature);
  if (!body) return;
  if (As<QORIGeometricalElement>(feature)) {
    if ((saved = BodyOfGeneratedCells(feature))) {
      state = GeneratedCellsBody;
      return;
    }
  }
  if ((saved = QORMfTopoServices::CopyBody(body, nullptr))) state = CopiedBody;
}

/// True unless the saved body still maps onto the feature's current one. A body that is gone, or that
/// the mapping cannot build or compare, is no proof of stability and counts as changed.
bool BodyChanged(const QORISpecObject_var& feature, const QORBody_var& saved, int state) {
  const QORBody_var current = state == GeneratedCellsBody ? BodyOfGeneratedCells(feature) : ScopeBody(feature);
  if (!current) return true;
  QORZvrBodyMapping mapping;
  if (FAILED(mapping.PleaseBuild(saved, current, 1, 1))) return true;
  // The mapping answers 10 for bodies that compare the same, 1 for bodies that differ, 0 when it cannot tell.
  constexpr int kBodiesSame = 10;
  int result = 0;
  return FAILED(mapping.PleaseCompare(result, nullptr)) || result != kBodiesSame;
}

bool OnAWebPage() {
  const QORMfFile* file = QORMfFile::GetMfFile(0);
  return file && file->IsOnAWebPage();
}

/// "Feature", and for a B-rep feature the feature it is shown under, whose name on a web page is text.
std::string KindText(const QORISpecObject_var& feature) {
  std::string kind = "Feature";
  if (As<QORIMfBRep>(feature)) {
    const QORISpecObject_var visible = QORMfProceduralServices::GetVisibleFeature(feature, 1);
    const std::string under = visible ? visible->GetDisplayName().ConvertToChar() : std::string("??");
    kind += "BRep (under " + (OnAWebPage() ? QOREscapeMarkup(under) : under) + ")";
  }
  return kind + " ";
}

/// Writes the verdict line of one feature and answers its table value.
int WriteVerdict(const std::string& kind, const QORUnicodeString& name, int number, bool same, int state,
                 bool bodyChanged) {
  const bool web = OnAWebPage();
  const bool development = QORDevelopmentStage(0) != 0;
  const std::string anchor = "<A NAME='" + std::to_string(number) + "'>";
  const std::string tag = "(#" + std::to_string(number) + ")";
  // A name on a web page is text, not markup.
  const std::string shown = web ? QOREscapeMarkup(name) : name.ConvertToChar();
  Out() << comment << " --> " << kind.c_str();
  if (state == 2) {
    if (web)
      Out() << anchor.c_str() << shown.c_str() << "</A>";
    else
      Out() << name;
    Out() << " is not the same because it was updated successfully.";
    if (development) Out() << tag.c_str();
    Out() << endl;
    return 2;
  }
  if (same) {
    Out() << shown.c_str() << " is the same as before update.";
    if (development) Out() << tag.c_str();
    Out() << endl;
    return 1;
  }
  if (web)
    Out() << "<FONT COLOR=RED><B>" << anchor.c_str() << shown.c_str() << "</A></B></FONT>";
  else
    Out() << name;
  Out() << " is not the same as before update ";
  if (development) {
    Out() << tag.c_str();
    if (bodyChanged) Out() << " ... KO BodyMapping";
  }
  Out() << "." << endl;
  return 0;
}

/// The verdict of a feature carded before the update that cannot be found after it.
void WriteLostVerdict(int number) {
  Out() << comment << " --> Feature #" << number << " is not the same as before update: it no longer exists." << endl;
}

/// Compares one snapshot entry with its feature now; false when it differs, also when the feature is gone.
bool CheckEntry(const QORINamingContext_var& context, QORBrpGraph* graph, size_t at) {
  CardSnapshot& snapshot = Snapshot();
  CardEntry& entry = snapshot.entries[at];
  const QORISpecObject_var feature = FindFeature(entry.number, context);
  if (!feature) {
    WriteLostVerdict(entry.number);
    return false;
  }
  const bool geometrical = static_cast<bool>(As<QORIGeometricalElement>(feature));
  if (!geometrical && !(As<QORIMfBRep>(feature) && snapshot.withBodies)) return true;
  QORUnicodeString header;
  QORListValQORUnicodeString lines;
  QORZvrBrepDump::GetFeatureCard(feature, graph, header, lines, snapshot.mode);
  QORUnicodeString name = FeatureNameOf(feature);
  bool same = true, bodyChanged = false;
  int state = 0;
  if (geometrical && !QORZvrBrepDump::IsSameFeatureCards(context, name, entry.header, entry.lines, header, lines,
                                                         snapshot.mode, state, 0))
    same = false;
  if (snapshot.withBodies && state != 1 && state != 2 && snapshot.states[at] != NothingSaved &&
      BodyChanged(feature, snapshot.bodies[at], snapshot.states[at])) {
    same = false;
    bodyChanged = true;
  }
  const int value = WriteVerdict(KindText(feature), name, entry.number, same, state, bodyChanged);
  if (QORMfFile* file = QORMfFile::GetMfFile(0)) file->SetFeatureInTab(feature, QORMfFile::Stability, value);
  return same;
}

}  // namespace

HRESULT QORZvrBrepDump::CreateFileReferenceCard(const QORIContainer_var& container, int mode,
                                                const QORUnicodeString& path) {
  if (!container || mode == 0) return E_FAIL;
  const std::string name = path.ConvertToChar();
  if (!std::ofstream(name, std::ios::out | std::ios::trunc)) {
    Out() << comError << "File Path not usable" << endl;
    return E_FAIL;
  }
  Out() << "Content of " << path << " will be destroyed" << endl;
  std::ofstream file(name, std::ios::out | std::ios::trunc);
  HRESULT result = E_FAIL;
  {
    const TraceRedirection redirection(file, false);
    result = DumpContainerFeatureCard(container, mode);
  }
  return result;
}

unsigned char QORZvrBrepDump::CompareCardToReferenceFile(const QORIContainer_var& container,
                                                         const QORUnicodeString& path) {
  return CompareWithFile(container, path);
}

unsigned char QORZvrBrepDump::CompareCardToReferenceFile(const QORIContainer_var& container,
                                                         const QORUnicodeString& path, std::ostream& output) {
  const TraceRedirection redirection(output, false);
  return CompareWithFile(container, path);
}

HRESULT QORZvrBrepDump::InitCardCheck(const QORIContainer_var& container, int mode, int flags) {
  const bool withBodies = flags % 10 != 0;
  const int sortMode = (flags / 10) % 10;
  QORBrpGraph* graph = GraphIfAny(container);
  if (!graph || mode == 0) return E_FAIL;
  CardSnapshot& snapshot = Snapshot();
  snapshot.Clear();
  snapshot.mode = mode;
  QORListValQORISpecObject_var features;
  QORZvrOrderingServices::GetAllFeaturesInteresting(container, features, withBodies ? 1 : 0, sortMode);
  if (features.IsEmpty()) return E_FAIL;
  snapshot.withBodies = withBodies;
  snapshot.entries.reserve(static_cast<size_t>(features.Size()));
  QORMfFile* file = QORMfFile::GetMfFile(0);
  for (const QORISpecObject_var& feature : features) {
    if (!feature || (!As<QORIGeometricalElement>(feature) && !As<QORIMfBRep>(feature))) continue;
    if (file && !file->FeatureMustBeChecked(feature, 1)) continue;
    CardEntry entry;
    entry.number = static_cast<int>(QORMfBRepServices::GetDiezele(feature));
    GetFeatureCard(feature, graph, entry.header, entry.lines, mode);
    snapshot.entries.push_back(std::move(entry));
    if (!withBodies) continue;
    snapshot.bodies.emplace_back();
    snapshot.states.push_back(NothingSaved);
    SaveBody(feature, snapshot.bodies.back(), snapshot.states.back());
  }
  QORSysBftier(-static_cast<int>(snapshot.entries.size()), "QORZvrBrepDump::InitCardCheck Nbre de feature a examiner",
               0);
  return S_OK;
}

unsigned char QORZvrBrepDump::PerformCardCheck(const QORIContainer_var& container, std::ostream& output) {
  CardSnapshot& snapshot = Snapshot();
  unsigned char same = 1;
  QORBrpGraph* graph = GraphIfAny(container);
  const QORINamingContext_var context = As<QORINamingContext>(container);
  // The snapshot is used up also when an error of the naming library ends the comparison early.
  const QORScopeGuard useUp([&snapshot] {
    snapshot.Clear();
    snapshot.mode = 0;
  });
  const QORMfFile* file = QORMfFile::GetMfFile(0);
  std::unique_ptr<TraceRedirection> redirection;
  if (file) redirection = std::make_unique<TraceRedirection>(output, file->IsOnAWebPage() != 0);
  Out() << enter << " -- Comparison with the Part before update: START" << endl;
  QORSysBftier(-static_cast<int>(snapshot.entries.size()),
               "QORZvrBrepDump::PerformCardCheck Nbre de feature a examiner", 0);
  for (size_t at = 0; at < snapshot.entries.size(); ++at)
    if (!CheckEntry(context, graph, at)) same = 0;
  Out() << leave << "-- comparison results -- END" << endl << endl;
  return same;
}
