// The trace points of one source file: reading the file, its trace identifier, modes and filters.

#include "Kivaform/Diagnostics/QORMfTracerRootTable.h"

#include <cstdio>
#include <string_view>

#include "Host/Runtime/QOREnvironment.h"
#include "Host/Runtime/QORHashDico.h"
#include "Host/Runtime/QORTrace.h"
#include "Host/Runtime/QORTraceRegistry.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/Diagnostics/QORMfTracerMethodFacadeBase.h"
#include "Kivaform/Diagnostics/QORMfTracerSettings.h"

namespace {

// Builds the trace points of one source file by reading its text: a line holding "::" supplies a
// name, and a later marker line makes a point from the settings' prototype. The constructor reads
// the source first, then opens the trace identifier and applies the mode or filter, because these
// steps walk the points already found. A change of mode can replace a point's facade, so mode,
// filter and statistics calls go through GetCurrent.
constexpr int kReadSize = 1024;  // a read takes at most kReadSize - 1 characters
constexpr int kIdentifierDictionarySize = 10;
constexpr int kIdentifierLevel = 1;
constexpr const char* kDefaultPrefix = "MF";
constexpr const char* kDefaultIdentifierLine = "MFTRA_ID(\"MFDefault\")";
/// Sources built on another disk layout are looked for on the disk root as well.
constexpr std::string_view kBuildRootSegment = ":\\KVL1\\";

// Empty pieces are dropped, so "/a::/b" gives "/a" and "/b"; a null list gives no directories.
std::vector<std::string> SplitSearchPath(const char* list) {
  std::vector<std::string> directories;
  if (!list) return directories;
  std::string_view rest = list;
  while (!rest.empty()) {
    const auto separator = rest.find(':');
    const std::string_view directory = rest.substr(0, separator);
    if (!directory.empty()) directories.emplace_back(directory);
    // The last directory has no separator after it. Without this break npos + 1 would wrap to 0,
    // nothing would be removed and the loop would not end.
    if (separator == std::string_view::npos) break;
    rest.remove_prefix(separator + 1);
  }
  return directories;
}

/// The directories where sources are looked for, read from QORMfTracerPath when the library loads.
const std::vector<std::string> kSearchPath = SplitSearchPath(QORGetEnv("QORMfTracerPath"));

/// Trace identifier texts and their channels, for the whole process.
QORHashDico& IdentifierDictionary() {
  static auto* dictionary = new QORHashDico(kIdentifierDictionarySize);
  return *dictionary;
}

// The backslash is tried only when the path has no slash, and a path with neither is returned
// whole.
std::string ShortNameOf(std::string_view path) {
  auto separator = path.rfind('/');
  if (separator == std::string_view::npos) separator = path.rfind('\\');
  return std::string(separator == std::string_view::npos ? path : path.substr(separator + 1));
}

/// Leading blanks and control characters go; the others below 32 (the line end too) become blanks.
std::string Normalised(std::string line) {
  // The cast keeps bytes above 127 from counting as control characters where char is signed. A
  // tab, "int A::B()" and a line end become "int A::B() ".
  std::size_t start = 0;
  while (start < line.size() && static_cast<unsigned char>(line[start]) <= ' ') ++start;
  line.erase(0, start);
  for (char& character : line)
    if (static_cast<unsigned char>(character) < ' ') character = ' ';
  return line;
}

// With the prefix "MF" these endings accept MFTRA(, MFTRA_S( and MFTRACE( as trace points.
bool StartsPoint(std::string_view afterMarker) {
  return afterMarker.starts_with("(") || afterMarker.starts_with("_S(") || afterMarker.starts_with("CE(");
}

}  // namespace

// A source that cannot be opened leaves the table without points, but the default identifier is
// still opened. The member path_ must be declared before shortName_, which is computed from it.
QORMfTracerRootTable::QORMfTracerRootTable(const char* file, const char* prefix)
    : path_(file), shortName_(ShortNameOf(path_.Str())), prefix_(prefix ? prefix : kDefaultPrefix) {
  if (std::FILE* source = OpenSource()) {
    ReadSource(source);
    std::fclose(source);
  } else {
    QORMfTrace::trace << "*** warning : ";
    std::perror(path_.c_str());
  }
  OpenIdentifier(identifierLine_.empty() ? kDefaultIdentifierLine : identifierLine_);
  const QORMfTracerSettings& settings = QORMfTracerSettings::Get();
  // Without a mode in the settings the filter text chooses the points; an empty text sets them all
  // to None.
  if (settings.Mode() == QORMfTracer::None)
    Filter(settings.FilterText().c_str());
  else
    SetMode(settings.Mode());
}

// Tries the path as given, then under each search directory in order, then on the disk root. The
// caller closes the file.
std::FILE* QORMfTracerRootTable::OpenSource() const {
  const std::string& path = path_.Str();
  if (std::FILE* source = std::fopen(path.c_str(), "r")) return source;
  for (const std::string& directory : kSearchPath)
    if (std::FILE* source = std::fopen((directory + "/" + path).c_str(), "r")) return source;
  const auto segment = path.find(kBuildRootSegment);
  if (segment == std::string::npos) return nullptr;
  std::string onRoot = path;
  // "D:\KVL1\src\a.cpp" becomes "D:\src\a.cpp".
  onRoot.replace(segment, kBuildRootSegment.size(), ":\\");
  return std::fopen(onRoot.c_str(), "r");
}

void QORMfTracerRootTable::ReadSource(std::FILE* source) {
  char buffer[kReadSize];
  int number = 0;
  // The size is tested first, so reading stops once the table is full, and an identifier line
  // further down is not seen.
  while (static_cast<int>(points_.size()) < kMaxPoints && std::fgets(buffer, sizeof buffer, source))
    ReadLine(buffer, ++number);
}

void QORMfTracerRootTable::ReadLine(std::string line, int number) {
  line = Normalised(std::move(line));
  // A line with "::" is not searched for a marker. Each such line replaces the one before, so the
  // nearest one above a marker names the point.
  if (line.find("::") != std::string::npos) {
    pendingName_ = line;
    return;
  }
  const std::string marker = prefix_ + "TRA";
  const auto found = line.find(marker);
  if (found == std::string::npos) return;
  const std::string_view afterMarker = std::string_view(line).substr(found + marker.size());
  if (afterMarker.starts_with("_ID(")) {
    identifierLine_ = line;
  } else if (StartsPoint(afterMarker)) {
    AddPoint(number);
  }
}

void QORMfTracerRootTable::AddPoint(int line) {
  std::string name = pendingName_.empty() ? shortName_ + "@" + std::to_string(line) : pendingName_;
  // A name serves one point only. A second marker under the same method is named after the file
  // and line, such as "a.cpp@42".
  pendingName_.clear();
  QORMfTracerMethodFacadeBase* prototype = QORMfTracerSettings::Get().Prototype();
  if (!prototype) return;
  QORMfTracerMethodFacadeBase* point = prototype->Clone();
  point->Init(name.c_str(), line);
  points_.push_back(point);
}

// The text between the parentheses, quotes included, is the dictionary key, and what stands
// between the closing parenthesis and the next star is the comment. A line without a pair of
// parentheses is used whole.
void QORMfTracerRootTable::OpenIdentifier(const std::string& line) {
  std::string text = line;
  std::string comment;
  const auto open = line.find('(');
  const auto close = open == std::string::npos ? std::string::npos : line.find(')', open + 1);
  if (close != std::string::npos) {
    text = line.substr(open + 1, close - open - 1);
    const auto star = line.find('*', close + 1);
    if (star != std::string::npos) comment = line.substr(close + 1, star - close - 1);
  }
  QORHashDico& dictionary = IdentifierDictionary();
  // Files with the same identifier text share one channel. The first to ask opens it, so a later
  // file's comment is not used.
  identifier_ = static_cast<QORTrace*>(dictionary.Locate(text.c_str()));
  if (!identifier_) {
    traopen(text.c_str(), QORMfTracerSettings::Get().State(), identifier_, "STDERR", kIdentifierLevel, comment.c_str());
    dictionary.Insert(text.c_str(), identifier_);
  }
  // Without a channel the points keep the never-active state their base constructor gave them.
  if (!identifier_) return;
  // Each point gets the address of the activation state, not a copy.
  for (QORMfTracerMethodFacadeBase* point : points_) point->SetIdentifier(&identifier_->Activation());
}

QORMfTracerMethodFacadeBase* QORMfTracerRootTable::FindPoint(int line) const {
  for (QORMfTracerMethodFacadeBase* point : points_)
    if (point->GetLine() == line) return point;
  return nullptr;
}

QORMfTracerMethodFacadeBase* QORMfTracerRootTable::PointAt(int index) {
  if (index < 0 || index >= static_cast<int>(points_.size())) return nullptr;
  // Stores the replacement back, so that later lookups start from the facade now in use.
  points_[index] = points_[index]->GetCurrent();
  return points_[index];
}

QORMfTracerFacade* QORMfTracerRootTable::GetMethodAt(int index) { return PointAt(index); }

// Counts held by facades that were replaced earlier are not added.
int QORMfTracerRootTable::GetCount() {
  int count = 0;
  for (QORMfTracerMethodFacadeBase* point : points_) count += point->GetCurrent()->GetCount();
  return count;
}

void QORMfTracerRootTable::SetMode(std::int32_t mode) {
  for (QORMfTracerMethodFacadeBase* point : points_) point->GetCurrent()->SetMode(mode);
}

// A filter with a slash or backslash is looked for in the file's path and switches all its points
// together; "src/" enables every point of "lib/src/a.cpp". Any other filter is matched by each
// point against its own name.
void QORMfTracerRootTable::Filter(const char* text) {
  const std::string_view filter = text ? text : "";
  if (filter.find_first_of("/\\") == std::string_view::npos) {
    for (QORMfTracerMethodFacadeBase* point : points_) point->GetCurrent()->Filter(text);
    return;
  }
  const bool inPath = path_.Str().find(filter) != std::string::npos;
  for (QORMfTracerMethodFacadeBase* point : points_)
    point->GetCurrent()->SetMode(inPath ? QORMfTracer::EnterAndLeaveLines : QORMfTracer::None);
}

// The outputs are overwritten, not added to. Points that only write trace lines contribute a count
// but no time.
void QORMfTracerRootTable::GetStats(int& count, std::uint32_t& time, std::uint32_t& squares) {
  count = 0;
  time = 0;
  squares = 0;
  for (QORMfTracerMethodFacadeBase* point : points_) {
    int pointCount = 0;
    std::uint32_t pointTime = 0;
    std::uint32_t pointSquares = 0;
    point->GetCurrent()->GetStats(pointCount, pointTime, pointSquares);
    count += pointCount;
    time += pointTime;
    squares += pointSquares;
  }
}
