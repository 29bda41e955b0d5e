#pragma once
// The base behaviour of every mechanical feature of the part: its update, which wraps the host's
// build with what the modeler does around it, its navigation among its father's features, its change of
// father, insertion and instantiation, and the old entry points of the parents and children analysis.
//
// A data extension of the late type "MechanicalFeature"; the geometrical bases and the feature classes of
// other modules derive from it, keep its operations in their order and add theirs after them.

#include <memory>

#include "Host/Features/QORSpecObjectExt.h"
#include "Host/Modeler/Structure/QORIMechanicalFeature.h"
#include "Host/Modeler/Structure/QORIZviMechanicalFeature.h"

class QORThrown;

class QORMfMechanicalFeature : public QORSpecObjectExt, public QORIMechanicalFeature, public QORIZviMechanicalFeature {
  QOR_CLASS(QORMfMechanicalFeature);

 public:
  QORMfMechanicalFeature();
  ~QORMfMechanicalFeature() override;

  // QORISpecObject: instantiation and update are the modeler's; the rest is the host base's.
  QORISpecObject_var Instanciate(const QORUnicodeString& name, const QORIContainer_var& container,
                                 unsigned char flag) override;
  /// The update of every mechanical feature: the host's update (which runs the build) and the modeler's
  /// work around it. Answers the host update's result or throws; an update cycle leaves as the modeler's
  /// update-cycle error.
  int Update(QORBaseUnknown_var context) override;
  std::unique_ptr<QORListValQORBaseUnknown_var> GetImplementationValue(const char* className) override;
  using QORSpecObjectExt::SetImplementationValue;
  int SetImplementationValue(QORListValQORBaseUnknown_var* values) override;

  // QORIMechanicalFeature and QORIZviMechanicalFeature.
  QORIMechanicalFeature_var GetMechanicalFather() override;
  HRESULT GetMechanicalFather(QORIZviMechanicalFeature_var& father) override;
  QORListValQORISpecObject_var ListMechanicalFathers() override;
  HRESULT ChangeMechanicalFather(QORIMechanicalFeature_var newFather) override;
  HRESULT ChangeMechanicalFather(QORIZviMechanicalFeature_var newFather) override;
  HRESULT GetPrtContainer(QORIZviPrtContainer_var& container) override;
  /// Does nothing here; the geometrical bases search their sub-elements.
  void SearchByName(const QORUnicodeString& name, QORListValQORISpecObject_var& found) override;
  void Analyse(const char* name, QORListValQORBaseUnknown_var& found, int option) override;
  void Analyse(const char* name, QORListValQORBaseUnknown_var& found, int option, int secondOption) override;
  void AnalyseParents(const char* interfaceName, QORListValQORBaseUnknown_var& parents) override;
  void AnalyseChildren(const char* interfaceName, QORListValQORBaseUnknown_var& children) override;
  void AnalyseDirectParents(const char* interfaceName, QORListValQORBaseUnknown_var& parents) override;
  void AnalyseDirectChildren(const char* interfaceName, QORListValQORBaseUnknown_var& children) override;
  std::unique_ptr<QORListValQORISpecObject_var> GetLastParents(const char* name,
                                                               const QORListValQORBaseUnknown_var& elements) override;
  std::unique_ptr<QORListValQORISpecObject_var> GetFirstChildren(const char* name,
                                                                 const QORListValQORBaseUnknown_var& elements) override;
  QORListValQORISpecObject_var ListParents() override;
  QORListValQORISpecObject_var ListChildren() override;
  void GetFamily(QORListValQORISpecObject_var& family) override;
  /// A hook: subclasses append to `externals` the features to remove with them.
  void GetExternalSpecifications(QORListValQORISpecObject_var& features,
                                 QORListValQORISpecObject_var& externals) override;
  void ResetAllExternalSpecifications(QORListValQORISpecObject_var& features) override;

  // Not meant to be redefined.
  QORIMechanicalFeature_var GetNext() final;
  QORIMechanicalFeature_var GetPrevious() final;
  void InsertAfter(QORIMechanicalFeature_var target) final;
  QORISpecObject_var GetPart() final;
  HRESULT GetMechanicalPart(QORIZviMechanicalFeature_var& part) final;
  QORPathElement_var BuildPathElement(QORPathElement* context, QORBaseUnknown* object) final;
  /// The common body of GetLastParents (mode 0) and GetFirstChildren (mode 1).
  std::unique_ptr<QORListValQORISpecObject_var> GetACoupleOfChildren(int mode, const char* name,
                                                                     const QORListValQORBaseUnknown_var& elements);
  int TestImplementationValue() { return 1; }
  int UnsetImplementationValue() { return 0; }

 private:
  QORISpecObject_var Self();
  QORIMechanicalFeature_var Neighbour(int step);
  void ClearStaleCycleError();
  int MeasuredUpdate(const QORBaseUnknown_var& context);
  int MonitoredUpdate(const QORBaseUnknown_var& context);
  int UpdateAndNotify(const QORBaseUnknown_var& context);
  [[noreturn]] void RaiseUpdateFailure(const QORThrown& thrown);
  [[noreturn]] void RaiseUpdateCycle(const QORThrown& thrown);
};
