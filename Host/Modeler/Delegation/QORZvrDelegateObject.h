#pragma once
// A delegate: a geometry access that stands, under a resolution contract, for a B-rep access or a feature
// (its target), resolving it at the level the contract computes. It lives in the feature B-rep container of
// a part document ("QORMFBRP", its naming context) and is kept there by identifier in the container's
// delegate manager. Objects of the late type "QORZvrDelegateObject".
//
// A delegate made from a document's octets (identifier and naming context) finds its target on first use.

#include "Host/Features/QORIOmbFunction.h"
#include "Host/Modeler/Delegation/QORIZviDelegateBuilder.h"
#include "Host/Modeler/Delegation/QORIZviGeometryAccess.h"
#include "Host/Modeler/Delegation/QORIZvrDelegateObjectPrivate.h"
#include "Host/Modeler/Delegation/QORIZvrDelegateTarget.h"
#include "Host/Modeler/Delegation/QORZvrDelegateIdentifier.h"
#include "Host/Modeler/Delegation/QORZvrDelegateObjectRoot.h"
#include "Host/Modeler/Errors/QORIDump.h"

class QORZvrDelegateObject : public QORZvrDelegateObjectRoot,
                             public QORIZviGeometryAccess,
                             public QORIZviDelegateObject,
                             public QORIZvrDelegateObjectPrivate,
                             public QORIOmbFunctionCall,
                             public QORILinkableObject,
                             public QORIDump {
  QOR_CLASS(QORZvrDelegateObject);

 public:
  QORZvrDelegateObject() = default;
  QORZvrDelegateObject(const QORBaseUnknown_var& namingContext, const QORILinkableObject_var& target, int namingMode,
                       const QORIZviContract_var& contract, const QORIZvlDelegateIdentifier_var& identifier);
  QORZvrDelegateObject(const QORIZvlDelegateIdentifier_var& identifier, const QORBaseUnknown_var& namingContext);

  // QORIZviDelegateAccess and QORIZviGeometryAccess.
  HRESULT GetContract(QORIZviContract_var& contract) override;
  HRESULT GetAccessType(int& type) override;
  /// The feature of the resolution level, else the target's feature.
  HRESULT GetFeature(QORISpecObject_var& feature) override;
  HRESULT GetBRepType(int& type, int& category) override;
  HRESULT GetBRepAccess(QORIBRepAccess_var& access) override;
  HRESULT GetResolutionFeature(QORISpecObject_var& feature) override;
  HRESULT GetCells(const QORIGeometricalElement_var& element, QORListValQORBaseUnknown_var& cells) override;
  HRESULT GetCells(QORListValQORBaseUnknown_var& cells) override;
  HRESULT GetDimension(int& dimension) override;
  HRESULT GetUpdateStamp(int& stamp) override;
  HRESULT GetTopologies(const QORIGeometricalElement_var& element, QORListValQORBaseUnknown_var& topologies) override;
  HRESULT GetTopologies(QORListValQORBaseUnknown_var& topologies) override;

  // QORIZvrDelegateObjectPrivate.
  HRESULT SetContract(QORIZviContract_var contract) override;
  HRESULT SetSelector(QORReportSelect* selector) override;
  HRESULT GetLabel(QORISpecObject_var& label) override;
  HRESULT SetModified() override;
  HRESULT Refresh() override;
  HRESULT UpdateDelegate() override;
  HRESULT GetSpecLevel(QORZvrSpecLevel& level) override;
  HRESULT GetNamingObjects(QORListPtrQORBrpObject& objects) override;
  HRESULT GetSelector(QORReportSelect_var& selector) override;
  HRESULT GetDelegateIdentifier(QORIZvlDelegateIdentifier_var& identifier) override;
  HRESULT GetTarget(QORBaseUnknown_var& target) override;

  // QORIOmbFunctionCall.
  HRESULT GetCallFunction(QORIOmbFunction_var& function) override;
  HRESULT GetCallTarget(QORBaseUnknown_var& target) override;
  HRESULT MarshallCall(std::vector<std::uint8_t>& identifier, std::vector<std::uint8_t>& arguments) override;

  // QORILinkableObject: the delegate lives in its naming context.
  QORHandle<QORDocument> GetDocument() override;
  QORHandle<QORContainer> GetContainer() override;
  std::vector<unsigned char> GetPersistentIdentifier() override;

  /// Writes the delegate's contract and target to the trace.
  void Dump(int level) override;

  int GetNamingMode() const { return namingMode_; }

 protected:
  void OnToolEvent() override;
  void OnResolutionFeatureDeleted() override;
  void OnResolutionFeatureEvent() override;

 private:
  /// The target, found from the identifier when the delegate was read from a document.
  QORBaseUnknown_var Target();
  QORIZvrDelegateTarget_var TargetInterface();
  /// The cached resolution level of the contract, computed when it has none.
  HRESULT ResolutionLevel(QORZvrSpecLevel& level);
  /// The scope the target is resolved in: the element's, else the resolution level's result-out.
  QORBrpScope* ResolutionScope(const QORIGeometricalElement_var& element);

  QORBaseUnknown_WR namingContext_;
  QORBaseUnknown_var target_;
  int namingMode_ = 1;
  QORIZviContract_var contract_;
  QORIZvlDelegateIdentifier_var identifier_;
};
using QORZvrDelegateObject_var = QORHandle<QORZvrDelegateObject>;
