#pragma once
// The analyser of mechanical features: finds a feature's parents or children by reading its attributes
// (its components, the attributes of other features that point at it, its own links), and the base of
// the analysers of particular feature types.

#include "Host/Features/QORISpecAttrAccess.h"
#include "Host/Features/QORISpecAttribute.h"
#include "Kivaform/QORMfAnalyse/QORIZvrParentChildDescriptor.h"
#include "Kivaform/QORMfAnalyse/QORMfAnalyseAdaptor.h"

class QORMfFeatureAnalysisExt : public QORMfAnalyseAdaptor {
  QOR_CLASS(QORMfFeatureAnalysisExt);

 public:
  HRESULT Analyse(const char* interfaceName, QORListValQORBaseUnknown_var& list, int mode, int direct) override;
  /// 1 when the component's own analysis is part of this feature's analysis.
  int IsANecessaryComponent(const QORISpecObject_var& component, int mode, QORIMfAnalysisManager* manager);
  /// Analyses another element through the path links; E_FAIL for no analyser.
  HRESULT SubAnalyse(QORIMfAnalyse* analyser, const char* interfaceName, QORListValQORBaseUnknown_var& list, int mode,
                     int direct);
  int DumpAccess(const QORUnicodeString&) { return 0; }

 private:
  struct Run;
  void ExploreComponents(Run& run, const QORListValQORISpecAttrKey_var& componentKeys);
  void ExploreInverseAttribute(Run& run, const QORISpecAttribute_var& attribute);
  void ExploreKey(Run& run, QORISpecAttrKey_var key);
  /// Analyses `element` and reports it; `reportElement` reports the element rather than its interface.
  void FollowListElement(Run& run, const QORISpecObject_var& element, bool reportElement);
  void FollowElement(Run& run, QORISpecObject_var element, const QORISpecAttribute_var& pointed);
  /// Runs the analyser of a reached element inside the path links.
  void Descend(Run& run, QORIMfAnalyse* analyser, bool cycleDetection, int direct);
};
