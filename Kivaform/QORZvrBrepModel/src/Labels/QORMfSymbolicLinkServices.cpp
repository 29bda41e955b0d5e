// The symbolic links that designate B-rep accesses from outside the part: the writing of their identifiers,
// their decoding and their resolution back into accesses.

#include "Kivaform/QORZvrBrepModel/QORMfSymbolicLinkServices.h"

#include "Host/Documents/QORIBindParameters.h"
#include "Host/Features/QORISpecNavigator.h"
#include "Host/Modeler/Bodies/QORIShapeFeatureBody.h"
#include "Host/Modeler/Errors/QORIDump.h"
#include "Host/Modeler/GeometricalElements/QORIMf3DBehavior.h"
#include "Host/Modeler/Naming/QORZvlGNServices.h"
#include "Host/Naming/QORBrpGraph.h"
#include "Host/Naming/QORBrpScope.h"
#include "Host/Runtime/QORError.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/Diagnostics/QORMfTrace.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepResolve.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"
#include "Kivaform/QORZvrBrepModel/QORMfFamilyErrors.h"
#include "Kivaform/QORZvrBrepModel/QORMfProceduralServices.h"
#include "Kivaform/QORZvrDbgTools/QORZvrBrepDump.h"

namespace {

// Turns a B-rep access into an octet identifier and back. An identifier is the support's number in
// four octets, followed by the octets of the mechanical extended label. Writing asks the access's
// private interface for both parts. Resolving splits them again, finds a naming graph from the
// bind parameters and the context, and lets the generic naming resolution turn label and number
// into accesses, of which the first is kept. The final-scope methods are separate: they follow
// spec navigators step by step to the result at the end of a chain.
constexpr const char* kSource = "Kivaform/QORZvrBrepModel/src/QORMfSymbolicLinkServices";
constexpr unsigned long kSymbolicLinkDebug = 0x10000;
constexpr unsigned long kResolveFailureDebug = 0x10000 | 0x20 | 0x80000;
constexpr HRESULT kNoAccessFound = static_cast<HRESULT>(0x80040A05);
constexpr HRESULT kNoGraph = static_cast<HRESULT>(0x80040A10);
// The writer and both readers share this prefix size, so changing it makes identifiers written
// earlier decode wrongly.
constexpr std::size_t kNumberOctets = 4;
const QORUnicodeString kContextView(L"Context");

using QORMfFamilyErrors::FlushFamilyError;

bool SymbolicLinkDebug() { return QORZvrBrepDump::Debug(kSymbolicLinkDebug) != 0; }

/// The opening or closing line of a traced creation or resolution.
void TraceBanner(const char* title, bool opening) {
  using namespace QORMfTraceManip;
  QORMfTrace& trace = QORMfTrace::trace;
  trace << endl << (opening ? enter : leave) << title << endl;
}

void TraceResolveFailure(const char* reason) {
  if (!QORZvrBrepDump::Debug(kResolveFailureDebug)) return;
  using namespace QORMfTraceManip;
  QORMfTrace::trace << comError << "<SymbolicLink Resolve KO>" << reason << endl;
}

/// The number, read as the platform's little-endian form whatever the machine's order.
unsigned int ReadNumber(const _SEQUENCE_octet& octets) {
  // Expects at least four octets; DecodeIdentifier checks that first. The lowest octet comes
  // first: 2C 01 00 00 gives 0x2C + (0x01 << 8) = 300. Each octet is widened to unsigned before
  // its shift, so a high last octet does not run into a sign bit.
  unsigned int number = 0;
  for (std::size_t index = 0; index < kNumberOctets; ++index)
    number |= static_cast<unsigned int>(octets[index]) << (8 * index);
  return number;
}

// Valid from four octets up: with exactly four the result is empty, with fewer the range would
// start past its end.
_SEQUENCE_octet LabelOctets(const _SEQUENCE_octet& octets) {
  return _SEQUENCE_octet(octets.begin() + static_cast<long>(kNumberOctets), octets.end());
}

// Replaces whatever `octets` held. Number 300 with a label becomes 2C 01 00 00 and then the
// label's octets; an empty label leaves the four number octets alone.
void WriteIdentifier(unsigned int number, const QORUnicodeString& label, _SEQUENCE_octet& octets) {
  const _SEQUENCE_octet text = label.IsEmpty() ? _SEQUENCE_octet() : UnicodeToSequence(label);
  octets.resize(kNumberOctets + text.size());
  for (std::size_t index = 0; index < kNumberOctets; ++index)
    octets[index] = static_cast<std::uint8_t>(number >> (8 * index));
  std::copy(text.begin(), text.end(), octets.begin() + static_cast<long>(kNumberOctets));
}

/// The mechanical extended label of the access in the support of that number; empty after a naming error.
QORUnicodeString SupportLabel(const QORIBRepAccess_var& access, unsigned int number) {
  QORUnicodeString label;
  const auto priv = As<QORIBRepAccessPriv>(access);
  if (!priv) return label;
  try {
    priv->GetMechanicalLabelInFeature(static_cast<int>(number), MfDefaultBRepType, label);
  } catch (const QORThrown& thrown) {
    FlushFamilyError(thrown);
    // The call may have written part of a label before it threw, so the label is emptied again and
    // the caller sees a plain failure.
    label = QORUnicodeString();
  }
  return label;
}

}  // namespace

// A null scope, graph or context and a flushed naming error all give null, so the caller has one
// test to make.
QORBaseUnknown_var QORMfSymbolicLinkServices::GetNamingContext(QORBrpScope* scope) {
  try {
    QORBrpGraph* graph = scope ? scope->GetGraph() : nullptr;
    if (!graph) return {};
    // The graph's naming context is the container it was made for; the B-rep container of that
    // container's document holds the access factory. A graph outside any document answers its context.
    const QORBaseUnknown_var context = graph->GetNamingContext();
    if (!context) return {};
    const QORIContainer_var brep = QORMfBRepUtils::GetBRepContainer(context);
    return brep ? brep : context;
  } catch (const QORThrown& thrown) {
    FlushFamilyError(thrown);
    return {};
  }
}

// Nothing is returned to tell success: `octets` and `flag` stay as the caller left them when the
// access has no support number or no label. A caller that must know has to set them beforehand.
void QORMfSymbolicLinkServices::GetIdentifier(const QORIBRepAccess_var& access, _SEQUENCE_octet& octets,
                                              std::uint8_t& flag) {
  const bool traced = SymbolicLinkDebug();
  if (traced) TraceBanner("---- Creation SymbolicLink ----------------", true);
  const unsigned int number = GetSupportDiezele(access);
  // Number 0 means that no support was found, so no label is asked for.
  const QORUnicodeString label = number ? SupportLabel(access, number) : QORUnicodeString();
  if (!label.IsEmpty()) {
    if (traced) QORZvrBrepDump::DumpSymbolicLink(number, nullptr, access, label);
    WriteIdentifier(number, label, octets);
    flag = 0;
    if (traced) QORZvrBrepDump::DumpIdentifier(octets, QORBaseUnknown_var());
  }
  if (traced) TraceBanner("---- Creation SymbolicLink ----------------", false);
}

// Answers 0 when nothing usable was read, 1 when there is a number but the label is empty, and 2
// when both are there. After a naming error during the label's conversion the answer is 0 although
// `number` has already been written, so the outputs count only when the answer is not 0.
int QORMfSymbolicLinkServices::DecodeIdentifier(const _SEQUENCE_octet& octets, unsigned int& number,
                                                QORUnicodeString& label) {
  int result = 0;
  try {
    if (octets.empty()) return 0;
    // A link of fewer octets than the number takes cannot have been made here: nothing is read from it.
    if (octets.size() < kNumberOctets) return 0;
    number = ReadNumber(octets);
    result = 1;
    label = SequenceToUnicode(LabelOctets(octets));
    if (!label.IsEmpty()) result = 2;
  } catch (const QORThrown& thrown) {
    FlushFamilyError(thrown);
    result = 0;
  }
  return result;
}

// Splits the text at the "!" found from its start and counts the parts that are not empty. "ab!cd"
// has the mark at 2, which gives "ab" and, from 3 over 5 - 2 - 1 = 2 characters, "cd": the answer
// is 2. "!cd" answers 1 and sets `second` alone, so 1 does not say which part was found; an empty
// part leaves its output untouched.
int QORMfSymbolicLinkServices::DecodeAllIdentifier(const _SEQUENCE_octet& octets, _SEQUENCE_octet& first,
                                                   _SEQUENCE_octet& second) {
  int found = 0;
  try {
    if (octets.empty()) return 0;
    const QORUnicodeString text = SequenceToUnicode(octets);
    const int position = text.Search(QORUnicodeString(L"!"), 0);
    // The empty case has already returned, so `octets.size() - 1` cannot wrap round.
    if (position < 0 || static_cast<std::size_t>(position) > octets.size() - 1) return 0;
    const QORUnicodeString before = text.SubString(0, position);
    const QORUnicodeString after = text.SubString(position + 1, text.GetLengthInChar() - position - 1);
    if (!before.IsEmpty()) {
      first = UnicodeToSequence(before);
      ++found;
    }
    if (!after.IsEmpty()) {
      second = UnicodeToSequence(after);
      ++found;
    }
  } catch (const QORThrown& thrown) {
    FlushFamilyError(thrown);
  }
  return found;
}

// The code and the access must be read together. Undecodable octets and an empty result list give
// kNoAccessFound, and a missing graph gives kNoGraph. A QORError flushed here leaves the code as
// it stood, so the caller must also test `access`.
HRESULT QORMfSymbolicLinkServices::ResolveIdentifier(const _SEQUENCE_octet& octets, QORIBindParameters* parameters,
                                                     const QORBaseUnknown_var& context, QORIBRepAccess_var& access) {
  const bool traced = SymbolicLinkDebug();
  if (traced) TraceBanner("---- Resolution SymbolicLink ----------------", true);
  HRESULT result = S_OK;
  // Declared outside the try block so that the handler can still dump what had been decoded before
  // the error.
  unsigned int number = 0;
  QORUnicodeString label;
  try {
    if (traced) QORZvrBrepDump::DumpIdentifier(octets, context);
    if (DecodeIdentifier(octets, number, label) == 0) {
      result = kNoAccessFound;
    } else {
      if (traced) QORZvrBrepDump::DumpSymbolicLink(number, parameters, context, label);
      QORBrpGraph* graph = GetGraph(parameters, context);
      if (!graph) {
        TraceResolveFailure("aucun scope correspondant au diezele contenu dans le lien Symbolique");
        result = kNoGraph;
      } else {
        QORListValQORBaseUnknown_var accesses;
        const HRESULT resolved = QORMfBRepResolve::ResolveMechanicalExtendedLabelForSymbolicLink(
            label, number, graph, context, MfSelectInitReuseForDecode, accesses);
        // A failed resolution sets no access and leaves the answer to the caller's test of it.
        if (SUCCEEDED(resolved)) {
          if (accesses.IsEmpty()) {
            TraceResolveFailure(" Aucun node trouve lors de la resolution GenericNaming ");
            result = kNoAccessFound;
          } else {
            // Lists count from 1. Further accesses are ignored, and `access` becomes null if the
            // first one does not answer the interface.
            access = As<QORIBRepAccess>(accesses[1]);
            if (traced)
              if (const auto dump = As<QORIDump>(access)) dump->Dump(8);
          }
        }
      }
    }
  } catch (const QORThrown& thrown) {
    // Errors outside the QORError family go on to the caller, in which case the closing banner is
    // not traced.
    if (!thrown->IsAKindOf("QORError")) thrown.Rethrow();
    if (QORZvrBrepDump::Debug(kResolveFailureDebug)) {
      QORZvrBrepDump::DumpERR("Resolution SymbolicLink  KO", thrown.Get());
      QORZvrBrepDump::DumpSymbolicLink(number, parameters, context, label);
    }
    thrown.Flush();
  }
  if (traced) TraceBanner("---- Resolution SymbolicLink ----------------", false);
  return result;
}

QORISpecObject_var QORMfSymbolicLinkServices::GetFinalScopeAccess(const QORISpecObject_var& feature) {
  return GetFinalScopeAccess(feature, kContextView, QORBaseUnknown_var());
}

QORISpecObject_var QORMfSymbolicLinkServices::GetFinalScopeAccess(const QORISpecObject_var& feature, int viewNumber) {
  // View 0 stands for the "Context" view and needs no name lookup; a number without a name gives
  // null.
  if (viewNumber == 0) return GetFinalScopeAccess(feature, kContextView, QORBaseUnknown_var());
  QORUnicodeString view;
  if (FAILED(QORMfBRepUtils::GetNameView(viewNumber, view))) return {};
  return GetFinalScopeAccess(feature, view, QORBaseUnknown_var());
}

QORISpecObject_var QORMfSymbolicLinkServices::GetFinalScopeAccess(const QORISpecObject_var& feature,
                                                                  const QORUnicodeString& view,
                                                                  const QORBaseUnknown_var& context) {
  // Starting from the feature itself makes it the answer when it has no navigator. Otherwise each
  // step may overwrite `result`, and the last step made decides.
  QORISpecObject_var result = feature;
  QORISpecNavigator_var navigator = feature ? As<QORISpecNavigator>(feature) : QORISpecNavigator_var();
  while (navigator) {
    QORBaseUnknown_var next;
    // Any code but S_OK ends the walk with null, success codes such as S_FALSE included.
    if (navigator->GetNextStep(view, next, result, context) != S_OK) return {};
    // `next` is passed by reference: on answer 2 it has been replaced by its single final spec,
    // and the walk goes on from that one. Any other answer keeps the result of the step just made.
    if (AnalyseFinalSingleSpec(next, view) != 2) break;
    navigator = As<QORISpecNavigator>(next);
  }
  // Reached with a null result when the feature is null or the last step set none; the procedural
  // result is then asked for instead.
  if (!result) result = QORMfProceduralServices::GetFeatResultOut(feature, 0);
  return result;
}

// Answers 3 when the object is null or cannot be navigated, 0 for a solid body or a failed
// listing, 1 for no spec or several, and 2 after replacing `object` by its only final spec. Only 2
// lets GetFinalScopeAccess continue.
int QORMfSymbolicLinkServices::AnalyseFinalSingleSpec(QORBaseUnknown_var& object, const QORUnicodeString& view) {
  const auto navigator = object ? As<QORISpecNavigator>(object) : QORISpecNavigator_var();
  if (!navigator) return 3;
  // This test comes before the listing so that a solid body ends the walk even when it has exactly
  // one final spec.
  if (As<QORIShapeFeatureBody>(object))
    if (const auto behavior = As<QORIMf3DBehavior>(object); behavior && SUCCEEDED(behavior->IsASolid())) return 0;
  QORListValQORBaseUnknown_var specs;
  if (FAILED(navigator->ListFinalSingleSpecs(view, specs))) return 0;
  if (specs.Size() != 1) return 1;
  object = specs[1];
  return 2;
}

// Unlike GetSupportDiezele, which takes a null access and answers 0, this one states a non-null
// access as its precondition.
QORISpecObject_var QORMfSymbolicLinkServices::GetSupport(const QORIBRepAccess_var& access) {
  QORMfAssume(static_cast<bool>(access), "!!iBrep", kSource, __LINE__);
  try {
    const auto priv = As<QORIBRepAccessPriv>(access);
    return priv ? priv->GetSupportFeature() : QORISpecObject_var();
  } catch (const QORThrown& thrown) {
    FlushFamilyError(thrown);
    return {};
  }
}

// The 0 covers a null access, one without the private interface and a flushed naming error alike;
// GetIdentifier then writes nothing.
unsigned int QORMfSymbolicLinkServices::GetSupportDiezele(const QORIBRepAccess_var& access) {
  try {
    const auto priv = access ? As<QORIBRepAccessPriv>(access) : QORIBRepAccessPriv_var();
    return priv ? priv->GetResolutionKey() : 0;
  } catch (const QORThrown& thrown) {
    FlushFamilyError(thrown);
    return 0;
  }
}

QORBrpGraph* QORMfSymbolicLinkServices::GetGraph(QORIBindParameters* parameters, const QORBaseUnknown_var& context) {
  return QORZvlGNServices::GetGraph(parameters, context);
}

unsigned char QORMfSymbolicLinkServices::AuthorizeLoadBRepContainer(QORIBindParameters* parameters) {
  return QORZvlGNServices::AuthorizeLoadBRepContainer(parameters);
}
