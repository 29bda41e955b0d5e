// The entry points of the dependency analysis: the parents and children of a feature through the host's
// structure and relation interfaces, and the analyser of inputs.

#include "Kivaform/QORMfAnalyse/QORMfFeatureStructureAnalysis.h"

#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Modeler/Structure/QORIMfPublicFeature.h"
#include "Host/Runtime/QORAnswerer.h"
#include "Host/Runtime/QORError.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORMfAnalyse/QORIMfAnalysisManager.h"
#include "Kivaform/QORMfAnalyse/QORMfAnalyseAdaptor.h"

// Answers who depends on a feature, and on whom it depends, by wrapping the feature's own
// QORIMfAnalyse in a cycle context. A structure question passes through Run, which calls
// BeforeAnalyse, Analyse and AfterAnalyse in that order and, for the full children question,
// completes the list in between. The Analyse methods let errors out as exceptions, while the Get
// methods run the same code and turn a raised QORThrown into a result code. A relation question
// opens its own context in the same order but lets the caller choose the mode. An input hands its
// question to its father, and an internal feature is mapped to a public one by climbing through
// its fathers.
QOR_REGISTER(QORMfFeatureStructureAnalysis)
    .Kind(4)
    .Extends("MechanicalFeature", "TwbRelay")
    .Answers<QORIStructureAnalyse, QORIZviUseStructureAnalyse>();
QOR_REGISTER(QORMfFeatureRelationAnalysis)
    .Kind(4)
    .Extends("MechanicalFeature", "TwbRelay")
    .Answers<QORIRelationAnalyse>();
QOR_REGISTER(QORMfInputAnalysisExt).Kind(4).Extends("MfInput").Answers<QORIStructureAnalyse>();
QOR_REGISTER(QORMfFederateExt)
    .Kind(4)
    .Extends("MechanicalTool", "MechanicalPart", "WFSTool", "HybridBody", "Sketch")
    .Answers<QORIFederate>();
QOR_REGISTER(QORMfInternalFeatureExt)
    .Kind(2)
    .Extends("MechanicalFeature", "TwbRelay", "MfInput")
    .Answers<QORIMfInternalFeature>();

namespace {

constexpr const char* kSource = "Kivaform/QORMfAnalyse/src/QORMfFeatureStructureAnalysis";
// Handed to GetReturn with kSource for each converted error, so the reported place is the same
// whichever operation raised it.
constexpr int kPublicCallLine = 120;
/// The completion of a children analysis stops after this many rounds.
constexpr int kMaxCompletionRounds = 500;

/// Runs a structure operation for the public interface: a raised error becomes its result code.
template <class Operation>
HRESULT AsResult(Operation operation) {
  // Only QORThrown becomes a result code; an exception of another type still leaves through the
  // caller.
  try {
    operation();
    return S_OK;
  } catch (const QORThrown& thrown) {
    return QORError::GetReturn(2, thrown.Get(), nullptr, kSource, kPublicCallLine);
  }
}

}  // namespace

// The list is filled in place. A direct value of 0 asks the analysers to go on through the
// structure, 1 asks for the nearest level only. The action goes into the context and is separate
// from the mode: AnalyseParents and AnalyseDirectParents share a mode but not an action.
void QORMfFeatureStructureAnalysis::Run(QORMfInOutAction action, const char* interfaceName,
                                        QORListValQORBaseUnknown_var& list, int mode, int direct, bool complete) {
  auto analyser = As<QORIMfAnalyse>(Identity());
  QORMfAssume(!!analyser, "!!analyser");
  QORMfInOutCycleContext context(action, analyser.Get());
  analyser->BeforeAnalyse(context);
  try {
    analyser->Analyse(interfaceName, list, mode, direct);
    if (complete) {
      // ClearList returns how many elements it appended, and their children may give it more to
      // append, so the two steps alternate until a round appends nothing. Reaching the limit ends
      // the loop without an error.
      for (int round = 1; round <= kMaxCompletionRounds; ++round) {
        const int appended = analyser->ClearList(interfaceName, context, list);
        if (appended == 0) break;
        // The elements the cleaning appended stand at the end of the list: their children come next.
        const QORListValQORBaseUnknown_var copy = list;
        // Positions count from 1 and run backwards over the tail. With 7 elements of which 2 were
        // appended, positions 7 and 6 are analysed and 5 ends the loop. The test against 1 keeps
        // the index valid should the count exceed the size.
        for (int position = copy.Size(); position > copy.Size() - appended && position >= 1; --position)
          if (const auto next = As<QORIMfAnalyse>(copy[position]))
            next->Analyse(interfaceName, list, QORMfAnalysisMode::Children, 0);
      }
    }
  } catch (...) {
    // The failure path lets go of the analyser, resets the context and passes the same exception
    // on. AfterAnalyse is not called here, so its work on the list is done only for an analysis
    // that ran to its end.
    analyser = nullptr;
    context.Reset();
    throw;
  }
  analyser->AfterAnalyse(context, interfaceName, list);
}

void QORMfFeatureStructureAnalysis::AnalyseParents(const char* interfaceName, QORListValQORBaseUnknown_var& parents) {
  Run(QORMfParents, interfaceName, parents, QORMfAnalysisMode::Parents, 0, false);
}

void QORMfFeatureStructureAnalysis::AnalyseDirectParents(const char* interfaceName,
                                                         QORListValQORBaseUnknown_var& parents) {
  Run(QORMfDirectParents, interfaceName, parents, QORMfAnalysisMode::Parents, 1, false);
}

void QORMfFeatureStructureAnalysis::AnalyseChildren(const char* interfaceName, QORListValQORBaseUnknown_var& children) {
  // The only question that asks for completion; the parents and the direct children are returned
  // as the single Analyse call and AfterAnalyse leave them.
  Run(QORMfChildren, interfaceName, children, QORMfAnalysisMode::Children, 0, true);
}

void QORMfFeatureStructureAnalysis::AnalyseDirectChildren(const char* interfaceName,
                                                          QORListValQORBaseUnknown_var& children) {
  Run(QORMfDirectChildren, interfaceName, children, QORMfAnalysisMode::Children, 1, false);
}

HRESULT QORMfFeatureStructureAnalysis::GetParents(const char* interfaceName, QORListValQORBaseUnknown_var& parents) {
  // Nothing here takes back elements added before an error, so the list means something only when
  // the result is a success.
  return AsResult([&] { AnalyseParents(interfaceName, parents); });
}

HRESULT QORMfFeatureStructureAnalysis::GetDirectParents(const char* interfaceName,
                                                        QORListValQORBaseUnknown_var& parents) {
  return AsResult([&] { AnalyseDirectParents(interfaceName, parents); });
}

HRESULT QORMfFeatureStructureAnalysis::GetChildren(const char* interfaceName, QORListValQORBaseUnknown_var& children) {
  return AsResult([&] { AnalyseChildren(interfaceName, children); });
}

HRESULT QORMfFeatureStructureAnalysis::GetDirectChildren(const char* interfaceName,
                                                         QORListValQORBaseUnknown_var& children) {
  return AsResult([&] { AnalyseDirectChildren(interfaceName, children); });
}

void QORMfFeatureRelationAnalysis::AnalyseRelations(const char* interfaceName, QORListValQORBaseUnknown_var& list,
                                                    int mode, bool recursive) {
  const auto analyser = As<QORIMfAnalyse>(Identity());
  QORMfAssume(!!analyser, "!!analyser");
  QORMfInOutCycleContext context(QORMfParents, analyser.Get());
  analyser->BeforeAnalyse(context);
  // Modes 1 to 3 pass unchanged and others become 0, so 2 stays 2 while 7 turns into 0. The
  // recursive flag is the inverse of the direct argument: true gives 0, false gives 1.
  analyser->Analyse(interfaceName, list, mode >= 1 && mode <= 3 ? mode : 0, recursive ? 0 : 1);
  analyser->AfterAnalyse(context, interfaceName, list);
}

void QORMfInputAnalysisExt::FromFather(const char* interfaceName, QORListValQORBaseUnknown_var& children,
                                       bool fatherDirect) {
  const auto input = As<QORISpecObject>(Identity());
  const auto father = input ? input->GetFather() : QORISpecObject_var();
  // An input without a father leaves the list untouched and raises no error.
  if (!father) return;
  if (const auto structure = As<QORIStructureAnalyse>(father)) {
    if (fatherDirect)
      structure->AnalyseDirectChildren(interfaceName, children);
    else
      structure->AnalyseChildren(interfaceName, children);
  }
  // The father itself joins the list after its children, as its answer to the requested interface.
  // This also happens when it has no structure analysis, and a father that does not answer is left
  // out.
  if (const auto answer = QORQueryAnswerer(father.Get(), interfaceName)) children.Append(answer);
}

// The two questions cross over: the children of an input are its father's direct children, and its direct
// children are all its father's children.
void QORMfInputAnalysisExt::AnalyseChildren(const char* interfaceName, QORListValQORBaseUnknown_var& children) {
  FromFather(interfaceName, children, true);
}

void QORMfInputAnalysisExt::AnalyseDirectChildren(const char* interfaceName, QORListValQORBaseUnknown_var& children) {
  FromFather(interfaceName, children, false);
}

namespace {

/// Whether the feature bears the public mark and, when an analysis manager is given, the manager counts it public.
bool CountsAsPublic(const QORISpecObject_var& feature, QORIMfAnalysisManager* manager) {
  if (manager) return manager->IsPublicFeature(feature.Get()) && As<QORIMfPublicFeature>(feature);
  return !!As<QORIMfPublicFeature>(feature);
}

}  // namespace

// The result is both written to found and returned by reference. It is empty when the extended
// object is no QORISpecObject or when the climb runs past the last father. Because stop is taken
// by value, clearing found does not disturb it even if the caller passes one variable for both.
QORISpecObject_var& QORMfInternalFeatureExt::FindPublicFeature(QORISpecObject_var& found, QORISpecObject_var stop,
                                                               QORIMfAnalysisManager* manager) {
  const auto feature = As<QORISpecObject>(Identity());
  found = nullptr;
  if (!feature) return found;
  // For the feature itself the manager's word is enough; the ancestors tested by CountsAsPublic
  // must bear the public mark as well.
  const bool featurePublic = manager ? manager->IsPublicFeature(feature.Get()) : !!As<QORIMfPublicFeature>(feature);
  if (featurePublic) {
    found = feature;
    return found;
  }
  auto climbing = feature->GetFather();
  // False when the first father is already the stop object, which also rules out the extra step
  // for skins below.
  const bool climbed = !SameObject(climbing.Get(), stop.Get());
  while (climbing && !SameObject(climbing.Get(), stop.Get())) {
    // The climb ends at the first public ancestor or at the first one that is no mechanical
    // feature, so the result is not necessarily public. Likewise, reaching stop yields stop
    // itself.
    if (CountsAsPublic(climbing, manager) || !As<QORIMechanicalFeature>(climbing)) break;
    climbing = climbing->GetFather();
  }
  // A skin that landed on a shape feature moves one father further out, unless that father is a
  // mechanical tool. For a skin under shape feature S under F, the result is F when F is no tool
  // and S when it is.
  if (climbed && climbing && feature->IsSubTypeOf("Skin") && climbing->IsSubTypeOf("MechanicalShapeFeature")) {
    const auto outer = climbing->GetFather();
    if (outer && !As<QORIMechanicalTool>(outer)) climbing = outer;
  }
  found = climbing;
  return found;
}
