// The base of every analyser: the path links between the analysers of one run, the cycle test along the path,
// the opening and closing of a run on the analysis manager, and the cleaning of the result list.

#include "Kivaform/QORMfAnalyse/QORMfAnalyseAdaptor.h"

#include <cstdlib>

#include "Host/Features/QORISpecVisible.h"
#include "Host/Features/QORSpecServices.h"
#include "Host/Frame/QORZvrLevelManagerCommon.h"
#include "Host/Modeler/Bodies/QORIMechanicalTool.h"
#include "Host/Modeler/Errors/QORIUpdateError.h"
#include "Host/Modeler/Errors/QORMfErrUpdate.h"
#include "Host/Modeler/Structure/QORIFeatureRoles.h"
#include "Host/Runtime/QORAnswerer.h"
#include "Host/Runtime/QORMetaClass.h"
#include "Kivaform/Diagnostics/QORMfErrors.h"
#include "Kivaform/Diagnostics/QORMfRaise.h"
#include "Kivaform/QORMfAnalyse/QORIMfInternalFeature.h"
#include "Kivaform/QORMfAnalyse/QORIZvrParentChildDescriptor.h"

namespace {

// Carries an analyser's place in a run, with its links to the analysers before and after it, its
// depth and its context, and stops a run that comes back on itself. BeforeAnalyse opens the run on
// the container's manager. GoingTo then links one analyser to the next, and HasBeenAlreadyAnalysed
// marks a feature or, when the ComingFrom links lead back to the same analyser, unlinks the path
// and raises. AfterAnalyse cuts the links, passes the result list through the cleaning rules and
// puts the manager's counter back to 0; analysed marks count only while that counter is not 0.
constexpr const char* kSource = "Kivaform/QORMfAnalyse/src/QORMfAnalyseAdaptor";
constexpr int kCycleOnPathLine = 297;
constexpr int kCycleInUpdateLine = 341;

// The environment is read once, on the first call, so setting the variable later changes nothing.
// Its presence alone counts, even with an empty value.
bool CycleDetectionDisabled() {
  static const bool disabled = std::getenv("NO_CYCLE_DETECTION") != nullptr;
  return disabled;
}

/// Whether the host knows the name as an interface or a class: the list is filtered only on a name it knows.
bool IsKnownName(const char* name) { return name && (QORIID::Find(name).IsValid() || QORMetaClass::Find(name)); }

/// The feature shown in the place of `object`, or empty when it cannot say.
QORBaseUnknown_var ShownFeature(const QORISpecVisible_var& visible) {
  QORBaseUnknown_var shown;
  if (visible) visible->GetVisibleRepresentative(nullptr, shown);
  return shown;
}

/// The kinds an element keeps in a list when public analysis is on.
bool IsKeptKind(const QORISpecObject_var& element) {
  for (const char* kind : {"MechanicalFeature", "TwbRelay", "MfInput", "MEASURE"})
    if (element->IsSubTypeOf(kind)) return true;
  return false;
}

/// Knowledge elements keep their place in their sets and tools.
bool IsKnowledgeInItsSet(const QORISpecObject_var& element, const QORISpecObject_var& father) {
  const bool parameter = IsOfType(element, "Literal") || IsOfType(element, "Relation");
  if (parameter && (IsOfType(father, "RelationSet") || IsOfType(father, "ParameterSet"))) return true;
  return IsOfType(element, "Relation") && As<QORIBasicTool>(father);
}

// Only a successful call that sets the flag to exactly 1 is a veto; a father without a descriptor,
// or a failed call, leaves the entry to the other rules.
bool FatherVetoes(const QORISpecObject_var& element) {
  const auto descriptor = As<QORIZvrParentChildDescriptor>(FatherOf(element));
  if (!descriptor) return false;
  unsigned char remove = 0;
  return SUCCEEDED(descriptor->MustRemoveComponentFromResults(element, remove)) && remove == 1;
}

}  // namespace

// The analyser must stand for a feature whose container is an analysis manager. Clearing all marks
// keeps the public and root answers cached in an earlier run from being read in this one.
QORMfInOutCycleContext::QORMfInOutCycleContext(QORMfInOutAction action, QORIMfAnalyse* analyser) : action_(action) {
  QORMfAssume(analyser != nullptr, "!!analyser");
  m_feature = As<QORISpecObject>(analyser->Identity());
  QORMfAssume(!!m_feature, "!!m_feature");
  m_obj_manager = QORMfManagerOf(m_feature.Get());
  QORMfAssume(!!m_obj_manager, "!!m_obj_manager");
  m_obj_manager->ClearAllMarks();
}

QORMfInOutCycleContext::~QORMfInOutCycleContext() { Reset(); }

HRESULT QORMfInOutCycleContext::Reset() {
  m_obj_manager = nullptr;
  m_feature = nullptr;
  return S_OK;
}

QORIMfAnalysisManager_var QORMfManagerOf(QORBaseUnknown* feature) {
  const auto spec = As<QORISpecObject>(feature);
  if (!spec) return {};
  const auto container = spec->GetFeatContainer();
  return container ? As<QORIMfAnalysisManager>(container.Get()) : QORIMfAnalysisManager_var();
}

QORMfAnalyseAdaptor::QORMfAnalyseAdaptor(const QORMfAnalyseAdaptor& other)
    : QORBaseUnknown(other),
      comingFrom_(other.comingFrom_),
      goingTo_(other.goingTo_),
      depth_(other.depth_),
      context_(other.context_) {}

QORMfAnalyseAdaptor& QORMfAnalyseAdaptor::operator=(const QORMfAnalyseAdaptor& other) {
  comingFrom_ = other.comingFrom_;
  goingTo_ = other.goingTo_;
  depth_ = other.depth_;
  context_ = other.context_;
  return *this;
}

QORMfAnalyseAdaptor::~QORMfAnalyseAdaptor() = default;

HRESULT QORMfAnalyseAdaptor::ChangeComponentState(int fromState, int toState, QORBaseUnknown* context) {
  if (toState == QORComponentState::Deleted || toState == QORComponentState::Removed) {
    comingFrom_ = nullptr;
    goingTo_ = nullptr;
  }
  return QORComponentStateHandler::ChangeComponentState(fromState, toState, context);
}

// Follows the ComingFrom links backwards and answers 1 only when they return to this analyser.
// With a path A to B to C and then C going to A, A starts from C, steps to B, meets itself and
// answers 1. A chain that ends gives 0.
int QORMfAnalyseAdaptor::DetectCycle() {
  if (CycleDetectionDisabled()) return 0;
  // The chain may enter a loop that does not pass through this analyser: a repeat ends the walk.
  std::vector<QORIMfAnalyse*> seen;
  QORIMfAnalyse* current = comingFrom_.Get();
  while (current && current != static_cast<QORIMfAnalyse*>(this)) {
    for (QORIMfAnalyse* met : seen)
      if (met == current) return 0;
    seen.push_back(current);
    current = current->ComingFrom();
  }
  return current ? 1 : 0;
}

HRESULT QORMfAnalyseAdaptor::ComingFrom(QORIMfAnalyse* from) {
  comingFrom_ = QORIMfAnalyse_var(from);
  return S_OK;
}

// Sets both sides of a link, including the back link that DetectCycle walks; null undoes both and
// resets the target's depth. Going straight to another analyser leaves the former target's back
// link in place, so a call with null belongs between two targets.
HRESULT QORMfAnalyseAdaptor::GoingTo(QORIMfAnalyse* to) {
  if (to) {
    goingTo_ = QORIMfAnalyse_var(to);
    to->ComingFrom(this);
    to->StoreDepth();
    return S_OK;
  }
  if (goingTo_) {
    goingTo_->ComingFrom(nullptr);
    goingTo_->ResetDepth();
  }
  goingTo_ = nullptr;
  return S_OK;
}

HRESULT QORMfAnalyseAdaptor::ResetDepth() {
  depth_ = kDefaultDepth;
  return S_OK;
}

HRESULT QORMfAnalyseAdaptor::SetCurrentAnalysisContext(QORMfAnalysisContext context) {
  context_ = context;
  return S_OK;
}

// A visited analyser keeps the detection context until this call, and callers hold back its answer
// while it does. Left set, it would silence a later ordinary visit.
HRESULT QORMfAnalyseAdaptor::ResetCurrentAnalysisContext() {
  context_ = QORMfOrdinaryAnalysis;
  return S_OK;
}

HRESULT QORMfAnalyseAdaptor::GetCurrentAnalysisContext(QORMfAnalysisContext& context) {
  context = context_;
  return S_OK;
}

HRESULT QORMfAnalyseAdaptor::Analyse(const char*, QORListValQORBaseUnknown_var&, int, int) { return E_NOTIMPL; }

// Has to run before the first Analyse: with the counter at 0 the manager neither stores nor reads
// analysed marks, and HasBeenAlreadyAnalysed answers -1. Setting the root also makes the manager
// compute its root components afresh when next asked.
HRESULT QORMfAnalyseAdaptor::BeforeAnalyse(QORMfInOutCycleContext& context) {
  if (QORIMfAnalysisManager* manager = context.GetManager()) {
    manager->SetAnalysisCounter(1);
    manager->ResetAnalysedMarks();
    QORBaseUnknown_var root(context.GetFeature());
    manager->SetAnalysisRoot(root);
  }
  StoreDepth();
  return S_OK;
}

HRESULT QORMfAnalyseAdaptor::AfterAnalyse(QORMfInOutCycleContext& context, const char*& interfaceName,
                                          QORListValQORBaseUnknown_var& list) {
  GoingTo(nullptr);
  ComingFrom(nullptr);
  if (!list.IsEmpty()) ClearList(interfaceName, context, list);
  if (QORIMfAnalysisManager* manager = context.GetManager()) {
    manager->SetAnalysisCounter(0);
    manager->ResetAnalysedMarks();
  }
  return S_OK;
}

QORISpecObject_var QORMfAnalyseAdaptor::OwnFeature() const {
  return As<QORISpecObject>(const_cast<QORMfAnalyseAdaptor*>(this)->Identity());
}

void QORMfAnalyseAdaptor::UnlinkPath() {
  QORIMfAnalyse* current = this;
  // The path may loop: every analyser whose link is cleared leaves the walk for good.
  while (true) {
    QORIMfAnalyse* from = current->ComingFrom();
    if (!from) return;
    const QORIMfAnalyse_var keep(from);
    current->ComingFrom(nullptr);
    if (from == current) return;
    current = from;
  }
}

// Has to leave by raising, since HasBeenAlreadyAnalysed has no value to give after this call. The
// marks are cleared first because nothing after the raise is run; a null manager only skips that
// step.
void QORMfAnalyseAdaptor::RaiseInOutCycle(QORIMfAnalysisManager* manager, int line) {
  const auto error = QORMake<QORMfErrInOutCycle>();
  if (manager) manager->ClearAllMarks();
  QORMfRaise(QORRaiseSite::Error, kSource, line, *error);
}

// Answers -1 outside a run, 1 for a feature already marked and 0 for one met for the first time,
// which is then marked. The mark is tested before the path, so the cycle walk is made only for an
// unmarked feature.
int QORMfAnalyseAdaptor::HasBeenAlreadyAnalysed(QORISpecObject* feature) {
  if (!feature) return -1;
  const auto manager = QORMfManagerOf(feature);
  if (!manager || manager->GetAnalysisCounter() < 1) return -1;
  if (manager->IsAnalysed(feature)) return 1;
  if (!DetectCycle()) {
    manager->MarkAsAnalysed(feature);
    // BeforeAnalyse starts the counter at 1, so after three features have been marked it stands at
    // 4.
    manager->SetAnalysisCounter(manager->GetAnalysisCounter() + 1);
    return 0;
  }
  UnlinkPath();
  RaiseInOutCycle(manager.Get(), kCycleOnPathLine);
}

void QORMfAnalyseAdaptor::RaiseCycleOnPath() {
  const auto feature = OwnFeature();
  const auto manager = QORMfManagerOf(feature.Get());
  UnlinkPath();
  RaiseInOutCycle(manager.Get(), kCycleOnPathLine);
}

HRESULT QORMfAnalyseAdaptor::CheckInsideAnalyse(const char*, int, int direct) {
  const auto feature = OwnFeature();
  if (!feature) return E_FAIL;
  const auto manager = QORMfManagerOf(feature.Get());
  if (!manager) return E_FAIL;
  const auto errors = As<QORIUpdateError>(feature);
  if (!errors) return E_FAIL;
  const auto error = errors->GetUpdateError();
  // A cycle already recorded in the feature's update error stops the analysis only when direct is
  // 0. Callers that ignore the returned code still get the raise.
  if (error && error->IsCycleDetected() == 1 && direct == 0) RaiseInOutCycle(manager.Get(), kCycleInUpdateLine);
  return S_OK;
}

HRESULT QORMfAnalyseAdaptor::DumpListAccordingTo(const QORUnicodeString&, QORListValQORBaseUnknown_var&) {
  return S_OK;
}

// Goes from the last entry to the first and sets dropped slots to null instead of removing them,
// so the positions still to come stay valid. Replacements are appended beyond the starting size
// and are not cleaned again: with 5 entries, a replacement for entry 5 lands at 6 and the loop
// goes on to 4.
int QORMfAnalyseAdaptor::ClearList(const char*& interfaceName, QORMfInOutCycleContext& context,
                                   QORListValQORBaseUnknown_var& list) {
  const auto own = OwnFeature();
  QORIMfAnalysisManager* manager = context.GetManager();
  QORMfAssume(manager != nullptr, "!!manager");
  list.RemoveDuplicates();
  int added = 0;
  for (int position = list.Size(); position >= 1; --position) added += CleanEntry(list, position, own, manager);
  if (IsKnownName(interfaceName))
    for (auto& entry : list)
      if (entry && !QORQueryAnswerer(entry.Get(), interfaceName)) entry = nullptr;
  list.RemoveNulls();
  // Two elements may have been replaced by the same feature; the repeats are merged here and taken
  // off the count of additions.
  return added - list.RemoveDuplicates();
}

int QORMfAnalyseAdaptor::CleanEntry(QORListValQORBaseUnknown_var& list, int position, const QORISpecObject_var& own,
                                    QORIMfAnalysisManager* manager) {
  if (!list[position]) return 0;
  const auto element = As<QORISpecObject>(list[position]);
  if (!element) QORThrowNullHandle(QORBaseUnknown::InterfaceName());
  if (FatherVetoes(element)) {
    list[position] = nullptr;
    return 0;
  }
  if (QORZvrLevelManagerCommon::ZVR_PUBLIC_ANALYSIS() && CleanPublicEntry(list, position, own)) return 0;
  return CleanOrdinaryEntry(list, position, own, manager);
}

// True means the entry is settled, whether kept, replaced or cleared. False, given when no
// visibility status can be read, sends it unchanged to the ordinary rules.
bool QORMfAnalyseAdaptor::CleanPublicEntry(QORListValQORBaseUnknown_var& list, int position,
                                           const QORISpecObject_var& own) {
  auto element = As<QORISpecObject>(list[position]);
  const auto visible = As<QORISpecVisible>(element);
  int status = 0;
  if (!visible || FAILED(visible->GetVisibleStatus(nullptr, status))) return false;
  if (status == 1) {
    const auto shown = As<QORISpecObject>(ShownFeature(visible));
    if (shown && !SameObject(shown.Get(), element.Get())) {
      list[position] = shown;
      element = shown;
    }
  }
  if (SameObject(element.Get(), own.Get())) {
    list[position] = nullptr;
    return true;
  }
  const auto father = element->GetFather();
  if (!father) {
    list[position] = nullptr;
    return true;
  }
  if (!IsKnowledgeInItsSet(element, father) && !IsKeptKind(element)) list[position] = nullptr;
  // Has to follow the line that clears the slot: a SketchSupport may just have been dropped there,
  // and its father, the sketch, is written in its place.
  if (IsOfType(element, "SketchSupport") && IsOfType(father, "PRTSketch")) list[position] = father;
  return true;
}

int QORMfAnalyseAdaptor::CleanOrdinaryEntry(QORListValQORBaseUnknown_var& list, int position,
                                            const QORISpecObject_var& own, QORIMfAnalysisManager* manager) {
  auto element = As<QORISpecObject>(list[position]);
  if (As<QORIAssyFeature>(element)) return 0;
  if (IsOfType(element->GetFather(), "QORZvrRGE")) {
    list[position] = nullptr;
    return 0;
  }
  // The slot where the element under test now stands. In a list of 5, an element at 3 that is
  // shown as another feature leaves slot 3 null and the other goes to slot 6, so the later rules
  // must clear 6, not 3.
  int written = position;
  int added = 0;
  bool appended = false;
  if (const auto visible = As<QORISpecVisible>(element)) {
    const auto shown = ShownFeature(visible);
    if (shown && !SameObject(shown.Get(), element.Get())) {
      list[position] = nullptr;
      const auto shownSpec = As<QORISpecObject>(shown);
      if (!SameObject(shown.Get(), own.Get()) && !IsOfType(shownSpec, "FunctionalBody") && shownSpec) {
        list.Append(shown);
        element = shownSpec;
        written = list.Size();
        ++added;
        appended = true;
      } else {
        return 0;
      }
    }
  }
  if (manager->IsPublicFeature(element.Get())) {
    if (SameObject(element.Get(), own.Get())) list[written] = nullptr;
    return added;
  }
  // An internal feature gives way to the public one it finds, unless that is the analysed feature
  // or a QORZvrRGE. If the internal one was itself appended, the count goes from 1 back to 0 and
  // then to 1 for the public one.
  if (const auto internal = As<QORIMfInternalFeature>(element)) {
    QORISpecObject_var found;
    internal->FindPublicFeature(found, own, manager);
    list[written] = nullptr;
    if (appended) --added;
    if (found && !SameObject(found.Get(), own.Get()) && !found->IsSubTypeOf("QORZvrRGE")) {
      list.Append(found);
      ++added;
    }
    return added;
  }
  if (!element->IsSubTypeOf("MEASURE")) list[written] = nullptr;
  return added;
}
