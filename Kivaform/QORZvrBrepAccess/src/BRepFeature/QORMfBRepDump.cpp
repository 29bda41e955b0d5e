// The B-rep feature's one-line dumps on the modeler's trace stream: the stored flag word, in its current or
// legacy form, and the label.

#include <iterator>

#include "Host/Modeler/BRepFeatures/QORMfBRepFlags.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepAccess/QORMfBRep.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

namespace {

using namespace QORMfTraceManip;

// Writes a feature's stored flag word as readable text. DumpBRepinfo fetches the word and
// WriteFlagWord runs it through three tables, in the order leading, support and trailing. A word
// that matches no leading or trailing flag is read as a legacy integer instead. DumpLabel stands
// apart and passes the feature itself to the shared dump tool.
struct FlagText {
  std::uint32_t flag;
  const char* text;
};

constexpr FlagText kLeadingFlags[] = {
    {MfBRepFlag_Wire, " Wire "},
    {MfBRepFlag_Border, " Border "},
    {MfBRepFlag_Relimited, " Relimited "},
    {MfBRepFlag_Functional, " Functional "},
    {MfBRepFlag_WithoutBody, " WithoutBody "},
    {MfBRepFlag_WithPermanentBody, " WithPermanentBody "},
    {MfBRepFlag_WithTemporaryBody, " WithTemporaryBody "},
    {MfBRepFlag_WithBuildError, " WithError "},
    {MfBRepFlag_WithoutBuildError, " WithoutError "},
};
/// Only the first present of these is written.
constexpr FlagText kSupportFlags[] = {
    {MfBRepFlag_InitialFeatureSupport, " WithInitialFeatureSupport "},
    {MfBRepFlag_LastFeatureSupport, " WithLastFeatureSupport "},
    {MfBRepFlag_SelectingFeatureSupport, " WithSelectingFeatureSupport "},
    {MfBRepFlag_NoFeatureSupport, " WithoutFeatureSupport "},
    {MfBRepFlag_DefaultFeatureSupport, " WithDefaultFeatureSupport "},
};
constexpr FlagText kTrailingFlags[] = {
    {MfBRepFlag_DynamicFeatureSupport, " Dynamic "},
    {MfBRepFlag_MonoFond, " MonoFond "},
    {MfBRepFlag_GeometricRerouteAuthorized, " GeometricRerouteAuthorized "},
    {MfBRepFlag_Inversed, " Inversed "},
    {MfBRepFlag_SBWithMonoBody, " SBWithMonoBody "},
    {MfBRepFlag_SBWithMultiBody, " SBWithMultiBody "},
    {MfBRepFlag_Intersection, " Intersection "},
    {MfBRepFlag_SBWithoutSecoursInit, " SBWithoutSecoursInit "},
    {MfBRepFlag_SBWithAutomaticSecoursInits, " SBWithAutomaticSecoursInits "},
    {MfBRepFlag_SBWithSecondaryInits, " SBWithSecondaryInit "},
    {MfBRepFlag_SBWithAutomaticSecondaryInits, " SBWithAutomaticSecondaryInits "},
};

/// The legacy integers stand below this value.
constexpr std::uint32_t kLegacyLimit = 32;
// Legacy integers add a kind to a body offset: 0 to 9 is a temporary body, 10 to 19 a permanent
// one, 20 to 31 none.
constexpr std::uint32_t kLegacyWithoutBody = 20;
constexpr std::uint32_t kLegacyPermanentBody = 10;
constexpr const char* kLegacyKinds[] = {"MfFunctional", "MfRelimited", "MfBorder", "MfWire"};

/// Writes the present flags of the table; `firstOnly` stops at the first. Answers how many were written.
template <std::size_t N>
int WriteFlags(QORMfTrace& trace, std::uint32_t word, const FlagText (&table)[N], bool firstOnly) {
  // The count lets WriteFlagWord tell a current word from a legacy one.
  int written = 0;
  for (const FlagText& entry : table) {
    if ((word & entry.flag) == 0) continue;
    trace << entry.text;
    ++written;
    if (firstOnly) break;
  }
  return written;
}

/// The legacy integer: its body and kind. False when it cannot be one.
bool WriteLegacyWord(QORMfTrace& trace, std::uint32_t word) {
  trace << " <KVL2> ";
  if (word >= kLegacyLimit) {
    trace << comError << "Decodage Flag feature brep impossible" << endl;
    return false;
  }
  std::uint32_t kind = word;
  // The higher offset must be tested first, as 23 also passes the test for 10. Here 23 leaves kind
  // 3, MfWire, and 12 leaves kind 2, MfBorder, with a permanent body.
  if (word >= kLegacyWithoutBody) {
    trace << " MfWithoutBody ";
    kind -= kLegacyWithoutBody;
  } else if (word >= kLegacyPermanentBody) {
    trace << " MfWithPermanentBody ";
    kind -= kLegacyPermanentBody;
  } else {
    trace << " MfWithTemporaryBody ";
  }
  // Kinds past the table get no name: 27 leaves 7 and writes the body alone. The test also keeps
  // the index inside the array.
  if (kind < std::size(kLegacyKinds)) trace << kLegacyKinds[kind];
  trace << " MfWithoutError ";
  return true;
}

void WriteFlagWord(QORMfTrace& trace, std::uint32_t word) {
  trace << comment << " MfBRepFlag : ";
  int others = WriteFlags(trace, word, kLeadingFlags, false);
  const int supports = WriteFlags(trace, word, kSupportFlags, true);
  others += WriteFlags(trace, word, kTrailingFlags, false);
  // Support flags are counted apart: they do not make a word current, but their absence from a
  // current word adds the mark below.
  if (others == 0) {
    // On false the legacy writer has already ended the line, so returning avoids a second line
    // end.
    if (!WriteLegacyWord(trace, word)) return;
  } else if (supports == 0) {
    trace << " <KVL3.SP1> ";
  }
  trace << endl;
}

}  // namespace

void QORMfBRep::DumpBRepinfo() {
  QORMfTrace& trace = QORMfTrace::trace;
  try {
    std::uint32_t word = 0;
    // Without a stored word the line is merely ended.
    if (!GetBRepInfo(word)) {
      trace << endl;
      return;
    }
    WriteFlagWord(trace, word);
  } catch (const QORThrown& thrown) {
    // A dump should not stop its caller: a QORError is noted on the trace and dropped, anything
    // else goes on.
    if (!thrown->IsAKindOf("QORError")) throw;
    trace << comError << "DumpBRepinfo KO" << endl;
    thrown.Flush();
  }
}

void QORMfBRep::DumpLabel() {
  QORMfTrace::trace << comment;
  QORZvrBrepDump::DumpLabel(QORBaseUnknown_var(Identity()), 0);
}
