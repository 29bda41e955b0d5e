#pragma once
// The entry points of the dependency analysis: the parents and children of a feature, asked through the
// host's structure and relation interfaces, and the extensions that the analysis relies on.

#include "Host/Modeler/Structure/QORIFeatureRoles.h"
#include "Host/Modeler/Structure/QORIRelationAnalyse.h"
#include "Host/Modeler/Structure/QORIStructureAnalyse.h"
#include "Kivaform/QORMfAnalyse/QORIMfAnalyse.h"
#include "Kivaform/QORMfAnalyse/QORIMfInternalFeature.h"

class QORMfFeatureStructureAnalysis : public QORIStructureAnalyse, public QORIZviUseStructureAnalyse {
  QOR_CLASS(QORMfFeatureStructureAnalysis);

 public:
  void AnalyseParents(const char* interfaceName, QORListValQORBaseUnknown_var& parents) override;
  void AnalyseDirectParents(const char* interfaceName, QORListValQORBaseUnknown_var& parents) override;
  /// The children, completed by the children of the elements that the cleaning put in their place.
  void AnalyseChildren(const char* interfaceName, QORListValQORBaseUnknown_var& children) override;
  void AnalyseDirectChildren(const char* interfaceName, QORListValQORBaseUnknown_var& children) override;

  HRESULT GetParents(const char* interfaceName, QORListValQORBaseUnknown_var& parents) override;
  HRESULT GetDirectParents(const char* interfaceName, QORListValQORBaseUnknown_var& parents) override;
  HRESULT GetChildren(const char* interfaceName, QORListValQORBaseUnknown_var& children) override;
  HRESULT GetDirectChildren(const char* interfaceName, QORListValQORBaseUnknown_var& children) override;

 private:
  void Run(QORMfInOutAction action, const char* interfaceName, QORListValQORBaseUnknown_var& list, int mode, int direct,
           bool complete);
};

class QORMfFeatureRelationAnalysis : public QORIRelationAnalyse {
  QOR_CLASS(QORMfFeatureRelationAnalysis);

 public:
  void AnalyseRelations(const char* interfaceName, QORListValQORBaseUnknown_var& list, int mode,
                        bool recursive) override;
};

/// An input has no parents of its own and takes its children from its father.
class QORMfInputAnalysisExt : public QORIStructureAnalyse {
  QOR_CLASS(QORMfInputAnalysisExt);

 public:
  void AnalyseParents(const char*, QORListValQORBaseUnknown_var&) override {}
  void AnalyseDirectParents(const char*, QORListValQORBaseUnknown_var&) override {}
  void AnalyseChildren(const char* interfaceName, QORListValQORBaseUnknown_var& children) override;
  void AnalyseDirectChildren(const char* interfaceName, QORListValQORBaseUnknown_var& children) override;

 private:
  void FromFather(const char* interfaceName, QORListValQORBaseUnknown_var& children, bool fatherDirect);
};

/// Marks tools, parts, bodies and sketches as federating features.
class QORMfFederateExt : public QORIFederate {
  QOR_CLASS(QORMfFederateExt);
};

class QORMfInternalFeatureExt : public QORIMfInternalFeature {
  QOR_CLASS(QORMfInternalFeatureExt);

 public:
  QORISpecObject_var& FindPublicFeature(QORISpecObject_var& found, QORISpecObject_var stop,
                                        QORIMfAnalysisManager* manager) override;
};
