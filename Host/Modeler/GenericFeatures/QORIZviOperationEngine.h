#pragma once
// An operation engine: what computes a generic feature from its construction log. Engines are made by
// name (the name a generic feature keeps in its log); each runs the operation of the feature in the
// virtual machine it names, through a transaction on the feature's log.
//
// The operation's resource (its text, as the virtual machine reads it) is kept in the feature's operation
// access under QORZviLogProtocolKeys::OperationAccess::_Resource; the operation access also gives the
// feature type (_FeatureType, an integer) and the key of the main input (_MainInput).

#include <memory>

#include "Host/Documents/QORIContainer.h"
#include "Host/Features/QORISpecObject.h"
#include "Host/Modeler/GenericFeatures/QORIZviLog.h"
#include "Host/Modeler/Structure/QORIInputDescription.h"
#include "Host/Runtime/QORBaseUnknown.h"
#include "Host/Runtime/QORString.h"

namespace QORZviLogProtocolKeys::OperationAccess {
inline const QORString _Resource = "_Resource";
inline const QORString _FeatureType = "_FeatureType";
inline const QORString _MainInput = "_MainInput";
}  // namespace QORZviLogProtocolKeys::OperationAccess

/// The operation that an engine runs: its text, read by the engine's virtual machine.
class QORZviOperationResource {
 public:
  QORZviOperationResource() = default;
  explicit QORZviOperationResource(QORUnicodeString text) : text_(std::move(text)) {}
  const QORUnicodeString& GetText() const { return text_; }
  void SetText(const QORUnicodeString& text) { text_ = text; }

 private:
  QORUnicodeString text_;
};

/// Runs an operation on the log of a generic feature. Made by its name.
class QORIZviVirtualMachine : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviVirtualMachine);

 public:
  virtual HRESULT Run(const QORIZviLogTransaction_var& transaction, const QORZviOperationResource& resource) = 0;
};
using QORIZviVirtualMachine_var = QORHandle<QORIZviVirtualMachine>;

class QORIZviOperationEngine : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZviOperationEngine);

 public:
  /// Writes the resource into the operation access of the transaction's feature.
  virtual HRESULT StoreOperationResource(const QORIZviLogTransaction_var& transaction,
                                         const QORZviOperationResource& resource) = 0;
  virtual HRESULT GetOperationResource(const QORIZviLogTransaction_var& transaction,
                                       QORZviOperationResource& resource) = 0;
  /// The operation access and its resource as values, and the name of the virtual machine that runs it.
  virtual HRESULT ParseOperationAccess(const QORIZviLogTransaction_var& transaction,
                                       std::unique_ptr<QORZviLogValue>& access,
                                       std::unique_ptr<QORZviLogValue>& resource, QORString& machine) = 0;
  /// Runs the operation on the feature's log.
  virtual HRESULT UpdateLog(const QORIZviLogTransaction_var& transaction) = 0;
  /// From the log of the operation access: the feature type of the generic feature, and the key under
  /// which its inputs log holds its main input.
  virtual HRESULT GetInputDescriptionCharacteristics(const QORIZviLogElement_var& operationAccess,
                                                     QORIInputDescription::FeatureType& type,
                                                     QORString& mainInputKey) = 0;
  /// A new operation access in the container, holding the resource.
  virtual HRESULT InstantiateOperationAccessFeature(const QORZviOperationResource& resource,
                                                    const QORIContainer_var& container,
                                                    QORISpecObject_var& feature) = 0;
  /// ParseOperationAccess, from an operation access feature rather than from a log.
  virtual HRESULT ParseOperationAccessFeature(QORZviLogValueFactory* factory, const QORISpecObject_var& feature,
                                              std::unique_ptr<QORZviLogValue>& access,
                                              std::unique_ptr<QORZviLogValue>& resource, QORString& machine) = 0;
  virtual HRESULT GetOperationResourceFromFeature(const QORISpecObject_var& feature,
                                                  QORZviOperationResource& resource) = 0;
  virtual HRESULT GetVirtualMachineName(QORUnicodeString& name) = 0;
};
using QORIZviOperationEngine_var = QORHandle<QORIZviOperationEngine>;

/// The engine logic; an engine only names its virtual machine.
class QORZviOperationEngineZVAdapter : public QORIZviOperationEngine {
  QOR_CLASS(QORZviOperationEngineZVAdapter);

 public:
  HRESULT StoreOperationResource(const QORIZviLogTransaction_var& transaction,
                                 const QORZviOperationResource& resource) override;
  HRESULT GetOperationResource(const QORIZviLogTransaction_var& transaction,
                               QORZviOperationResource& resource) override;
  HRESULT ParseOperationAccess(const QORIZviLogTransaction_var& transaction, std::unique_ptr<QORZviLogValue>& access,
                               std::unique_ptr<QORZviLogValue>& resource, QORString& machine) override;
  /// Makes the virtual machine by its name and runs the resource with it.
  HRESULT UpdateLog(const QORIZviLogTransaction_var& transaction) override;
  HRESULT GetInputDescriptionCharacteristics(const QORIZviLogElement_var& operationAccess,
                                             QORIInputDescription::FeatureType& type, QORString& mainInputKey) override;
  /// A feature of the start-up "GenericFeatureOperationAccess".
  HRESULT InstantiateOperationAccessFeature(const QORZviOperationResource& resource, const QORIContainer_var& container,
                                            QORISpecObject_var& feature) override;
  HRESULT ParseOperationAccessFeature(QORZviLogValueFactory* factory, const QORISpecObject_var& feature,
                                      std::unique_ptr<QORZviLogValue>& access,
                                      std::unique_ptr<QORZviLogValue>& resource, QORString& machine) override;
  HRESULT GetOperationResourceFromFeature(const QORISpecObject_var& feature,
                                          QORZviOperationResource& resource) override;
};
