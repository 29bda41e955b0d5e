#pragma once
// The base of every B-rep access object.

#include <cstdint>
#include <memory>

#include "Host/Documents/QORIContainer.h"
#include "Host/Documents/QORImplementationAdapter.h"
#include "Host/Kernel/QORGeoFactory.h"
#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"
#include "Host/Modeler/BRepFeatures/QORIMfBRep.h"
#include "Host/Modeler/ExternalLinks/QORIConnector.h"
#include "Host/Naming/QORSequenceOctet.h"
#include "Host/Runtime/QORWeakRef.h"
#include "Host/Visualization/QORIAccessReferenceObject.h"
#include "Host/Visualization/QORIModelEvents.h"
#include "Host/Visualization/QORIPathAccess.h"
#include "Host/Visualization/QORPathElement.h"
#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"

class QORBrpGraph;
class QORBrpScope;
class QORDocument;
class QORBRepAccessFactory;
class QORBRepAccessManager;

/// What every access shares: the topology it designates, the scope it was selected in and that scope's
/// feature, its naming context, element type, version, validity and reuse flags, serial number and the
/// modeler level it was made at. It also answers who the manager must register and reuse. Only the cell
/// and characteristic sub-element accesses derive from it; it is never made alone.
class QORBRepAccessRootImpl : public QORImplementationAdapter,
                              public virtual QORIBRepAccess,
                              public virtual QORIBRepAccessPriv,
                              public virtual QORIPathAccess,
                              public virtual QORIAccessReferenceObject,
                              public virtual QORIConnector {
  QOR_CLASS(QORBRepAccessRootImpl);

 public:
  QORBRepAccessRootImpl(const QORBaseUnknown_var& namingContext, const QORTopology_var& topology, QORBrpScope* scope,
                        QORMfBRepAccessElementType type, QORMfBRepSelectInitMode initMode, double version);
  ~QORBRepAccessRootImpl() override;
  QORBRepAccessRootImpl(const QORBRepAccessRootImpl&) = delete;
  QORBRepAccessRootImpl& operator=(const QORBRepAccessRootImpl&) = delete;

  /// @name Identity and flags.
  ///@{
  double GetVersion() override { return version_; }
  std::int32_t GetSerialNumber() override { return serialNumber_; }
  std::uint8_t IsValid() override { return valid_; }
  QORMfBRepAccessElementType GetElementType() override;
  bool IsElementType(QORMfBRepAccessElementType type) override { return GetElementType() == type; }
  std::uint8_t IsReusable() override { return reusable_; }
  std::uint8_t IsHeldByManager() const { return managerHold_ ? 1 : 0; }
  bool IsReuseMode() const;
  void SetSelectInitMode(QORMfBRepSelectInitMode mode) { initMode_ = mode; }
  void SetModelerLevel(std::int32_t level) override { modelerLevel_ = level; }
  std::int32_t GetModelerLevel() override { return modelerLevel_; }
  void SetAlias(const QORUnicodeString& alias);
  QORUnicodeString GetAlias() const { return alias_; }
  /// Non-zero once an alias was given.
  std::int32_t IsAliasSet() const { return aliasSet_; }
  ///@}

  /// @name What the access designates.
  ///@{
  QORTopology_var GetTopology() override { return topology_; }
  void SetTopology(const QORTopology_var& topology) { topology_ = topology; }
  QORCell_var GetCell() override;
  QORBrpScope* GetScope() override;
  void SetScope(QORBrpScope* scope) override;
  QORBrpGraph* GetGraph();
  QORISpecObject_var GetFeature() override;
  QORISpecObject_var GetMasterFeature() override;
  QORBaseUnknown_var GetPart();
  QORBody_var GetBody() override;
  std::uint16_t GetLowDimension() override;
  std::uint16_t GetHighDimension() override;
  ///@}

  /// @name Where the access lives.
  ///@{
  QORBaseUnknown_var GetNamingContext() const { return namingContext_.Get(); }
  /// The naming context's interface of that name, refound from the scope when the context is gone.
  QORBaseUnknown_var QueryNamingContext(const char* interfaceName);
  QORIContainer_var GetContainer();
  QORBaseUnknown_var GetSpecContainer();
  QORGeoFactory_var GetGeoFactory();
  QORBRepAccessFactory* GetFactory();
  QORBRepAccessManager* GetManager();
  QORDocument* GetDocument();
  bool IsSpecContainerAuthorized();
  /// True when the document's specification container is not authorized (false without document), which
  /// makes the queries that need the specifications answer nothing; with the debug switch on, it raises.
  bool CheckSpecContainer();
  ///@}

  /// @name QORIConnector: the connectable and placement every kind of access shares; each kind evaluates
  /// and connects itself.
  ///@{
  /// The naming context's connectable interface; null when it has none.
  QORIConnectable_var GetConnectable() override;
  /// An access finds its connectable through its naming context: an offered one is ignored.
  void SetConnectable(const QORBaseUnknown_var&) override {}
  QORUnicodeString GetConnectorType() override { return {}; }
  int GetConnectorState() override { return 0; }
  int GetConnectorOptions() override { return 0; }
  /// A new identity: an access is placed where its element is.
  std::unique_ptr<QORMathTransformation> GetConnectorTransformation() override;
  ///@}

  /// @name What the manager registers and reuses.
  ///@{
  void GetReuseKey(std::uint32_t& tag, std::uint32_t& scopeKey, std::int32_t& type) const;
  bool IsEligibleForReuse();
  HRESULT SetReusableFromConfig(int configuration, int lastConfiguration);
  void SetHeldByManager();
  void ReleaseByManager();
  void SetValid(bool valid);
  void ReleaseScope();
  void RegisterInManager();
  void RemoveFromReuseTable();
  bool BelongsToScope(QORBrpScope* scope);
  void DumpRegistration() override;
  /// Tells those who follow the access that its result is no longer valid.
  void NotifyResultInvalidated();
  ///@}

  /// @name Accesses derived from this one.
  ///@{
  /// A new access on the same topology for the support mode, in the scope the mode selects in; the view
  /// name, when empty, becomes the part's current view. S_OK with the access, E_FAIL otherwise.
  HRESULT GetBRepAccessForSupportMode(std::uint32_t supportMode, QORMfBRepAccessElementType type,
                                      QORUnicodeString& viewName, QORIBRepAccess_var& access) override;
  /// The access's place in the document's tree: the path of the master feature of its feature's decoded
  /// object, else of its initial feature (that of the specification container when the document's is not
  /// authorized), with the access as its leaf; null when no path is found.
  QORPathElement_var GetPathElement() override;
  /// The model events of the support feature of a valid access; null otherwise.
  void GetReferenceObject(QORIModelEvents_var& events) override;
  /// Has the B-rep feature contract (its private face) build the B-rep feature of this access under the
  /// resolution contract, in the specification container of the access; E_FAIL with a breadcrumb, or the
  /// contract's failing status.
  HRESULT BuildBrepFtr(const QORBaseUnknown_var& brepFtrContract, const QORBaseUnknown_var& contract,
                       QORIMfBRep_var& brepFeature);
  ///@}

  /// The identifier octets of the access's symbolic link for the argument; empty without link. The link
  /// itself, the locator type and the additional infos are the adapter's.
  _SEQUENCE_octet GetName_B(int argument) override;

  /// @name Operations every kind of access gives a body of its own.
  ///@{
  void SwapValidity(bool valid) override = 0;
  void GetNodes(QORListPtrQORBrpObject& nodes) override = 0;
  /// Called by the manager before it unregisters the access.
  virtual void Invalidate() = 0;
  bool CheckValidity() override = 0;
  QORISpecObject_var GetSupportFeature() override = 0;
  bool IsDynamic() override = 0;
  bool HasAnyFeaturizeMode() override = 0;
  QORBrpScope* GetCachedResolutionScope() override = 0;
  QORBrpScope* GetCurrentResolutionScope() override = 0;
  QORBrpScope* GetCreatingScope() override = 0;
  QORBrpScope* GetInitialScope() override = 0;
  ///@}

 protected:
  /// The access's own initial and last features, which its path and its access for the last-feature support
  /// ask: the cell accesses answer them with their features; a sub-element has none of its own and keeps
  /// these, which raise.
  virtual QORISpecObject_var OwnBRepInitialFeature();
  virtual QORISpecObject_var OwnBRepLastFeature();

 private:
  /// The path producer of the master feature of the object the access's feature decodes it to.
  QORHandle<QORIPathAccess> DecodedObjectPathAccess();
  /// The path of the master feature of the access's initial feature.
  QORPathElement_var InitialFeaturePath();

 protected:
  /// Takes a reference on the scope without releasing the one held: only called when none is held.
  void HoldScope(QORBrpScope* scope);
  void RefindFeature();
  QORMfBRepSelectInitMode GetSelectInitMode() const { return initMode_; }

 private:
  void ReleaseHeldScope();
  bool IsDocumentUnauthorized();

  double version_;
  std::uint8_t valid_ = 1;
  std::uint8_t reusable_ = 1;
  QORMfBRepAccessElementType type_;
  QORWeakRef<QORBaseUnknown> namingContext_;
  QORHandle<QORBrpScope> scope_;
  /// The reference that the manager holds while it registers the access.
  QORHandle<QORIBRepAccess> managerHold_;
  std::uint32_t scopeKey_ = 0;
  QORWeakRef<QORISpecObject> feature_;
  QORTopology_var topology_;
  std::uint32_t topologyTag_ = 0;
  std::int32_t serialNumber_ = 0;
  QORMfBRepSelectInitMode initMode_;
  QORUnicodeString alias_;
  std::int32_t aliasSet_ = 0;
  QORWeakRef<QORBaseUnknown> document_;
  std::int32_t modelerLevel_ = 0;
};
