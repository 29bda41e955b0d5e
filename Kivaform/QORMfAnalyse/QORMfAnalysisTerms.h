#pragma once
// The terms that the analysers of particular feature types share: the answer of an element for the
// interface a run asks, the rule by which a visited element is reported, and the visit of an element's
// analyser inside the path links.

#include <initializer_list>

#include "Host/Features/QORISpecObject.h"
#include "Kivaform/QORMfAnalyse/QORIMfAnalysisManager.h"
#include "Kivaform/QORMfAnalyse/QORMfAnalyseAdaptor.h"
#include "Kivaform/QORZvrServices/QORZvrTypeServices.h"

namespace QORMfAnalysisTerms {

/// The element's answer for the interface of that name; empty when it does not answer.
QORBaseUnknown_var Answer(QORBaseUnknown* element, const char* interfaceName);

/// Whether the object's implementation is of any of the late types (see IsKind).
bool IsAnyKind(QORBaseUnknown* object, std::initializer_list<const char*> kinds);

/// Whether the object's implementation is a user feature.
bool IsAUserFeature(QORBaseUnknown* object);

/// Whether the element lies in the given feature container.
bool InContainer(const QORISpecObject_var& element, QORBaseUnknown* container);

/// The analysis context of an analyser; ordinary without one.
QORMfAnalysisContext ContextOf(QORIMfAnalyse* analyser);

/// The feature shown in the place of the object; empty when it says none.
QORBaseUnknown_var ShownFeature(QORBaseUnknown* object);

/// What one call of an analyser works with.
struct Question {
  const char* interfaceName;
  QORListValQORBaseUnknown_var& list;
  int mode;
  int direct;
  QORIMfAnalysisManager* manager;

  bool Children() const { return (mode & QORMfAnalysisMode::Children) != 0; }
  /// True for an element of the run's root, which is never reported; false without manager.
  bool IsRootComponent(QORBaseUnknown* element) const { return manager && manager->IsRootComponent(element); }
  /// The append rule: the element's answer, unless its analyser runs in cycle detection or, with
  /// `rootTest`, it is a component of the root (or there is no manager); the analyser's context is reset.
  void AppendByRule(QORBaseUnknown* element, QORIMfAnalyse* analyser, bool rootTest) const;
  /// Appends the element's answer when it has one.
  void AppendAnswer(QORBaseUnknown* element) const;
};

/// Runs the analyser of a reached element between the path links of `from`, in cycle detection when
/// `from` is and `propagate` is set. A path that already passes through `from` loops: the cycle is raised
/// rather than followed.
HRESULT Visit(QORMfAnalyseAdaptor& from, QORIMfAnalyse* analyser, const Question& question, int direct,
              bool propagate = true);

}  // namespace QORMfAnalysisTerms
