// The terms that the analysers of particular feature types share: an element's answer to the run's question,
// the rule by which a visited element is reported, and the visit of an element's analyser.

#include "Kivaform/QORMfAnalyse/QORMfAnalysisTerms.h"

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORISpecVisible.h"
#include "Host/Product/QORZviUdfServices.h"
#include "Host/Runtime/QORAnswerer.h"

namespace QORMfAnalysisTerms {

QORBaseUnknown_var Answer(QORBaseUnknown* element, const char* interfaceName) {
  // A run may name a class as well as an interface; either way the element itself is reported, since the
  // run's list holds features.
  if (!element || !QORQueryAnswerer(element, interfaceName)) return {};
  return QORBaseUnknown_var(element->Identity());
}

bool IsAnyKind(QORBaseUnknown* object, std::initializer_list<const char*> kinds) {
  for (const char* kind : kinds)
    if (IsKind(object, kind)) return true;
  return false;
}

bool IsAUserFeature(QORBaseUnknown* object) {
  return object && QORZviUdfServices::IsAUserFeature(ImplementationOf(object)) == S_OK;
}

bool InContainer(const QORISpecObject_var& element, QORBaseUnknown* container) {
  const auto own = element ? element->GetFeatContainer() : QORIContainer_var();
  return own && container && SameObject(own.Get(), container);
}

QORMfAnalysisContext ContextOf(QORIMfAnalyse* analyser) {
  QORMfAnalysisContext context = QORMfOrdinaryAnalysis;
  if (analyser) analyser->GetCurrentAnalysisContext(context);
  return context;
}

QORBaseUnknown_var ShownFeature(QORBaseUnknown* object) {
  QORBaseUnknown_var shown;
  if (const auto visible = As<QORISpecVisible>(object)) visible->GetVisibleRepresentative(nullptr, shown);
  return shown;
}

void Question::AppendByRule(QORBaseUnknown* element, QORIMfAnalyse* analyser, bool rootTest) const {
  if (!analyser) return;
  const QORMfAnalysisContext context = ContextOf(analyser);
  const auto answer = Answer(element, interfaceName);
  if (answer && context != QORMfInOutCycleDetection && (!rootTest || (manager && !IsRootComponent(element))))
    list.Append(answer);
  analyser->ResetCurrentAnalysisContext();
}

void Question::AppendAnswer(QORBaseUnknown* element) const {
  if (const auto answer = Answer(element, interfaceName)) list.Append(answer);
}

HRESULT Visit(QORMfAnalyseAdaptor& from, QORIMfAnalyse* analyser, const Question& question, int direct,
              bool propagate) {
  if (!analyser) return E_FAIL;
  if (from.DetectCycle()) from.RaiseCycleOnPath();
  // The path links are undone however the nested analysis ends, or the two analysers would hold each other.
  struct PathLink {
    QORMfAnalyseAdaptor& from;
    ~PathLink() { from.GoingTo(nullptr); }
  };
  from.GoingTo(analyser);
  const PathLink link{from};
  if (propagate && from.IsCurrentAnalysisIsInOutCycleDetection())
    analyser->SetCurrentAnalysisContext(QORMfInOutCycleDetection);
  return analyser->Analyse(question.interfaceName, question.list, question.mode, direct);
}

}  // namespace QORMfAnalysisTerms
