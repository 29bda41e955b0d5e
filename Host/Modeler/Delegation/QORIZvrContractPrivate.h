#pragma once
// The private face of a resolution contract: its cached levels, their computation, its behaviour word and
// the octets it is kept in.

#include <cstdint>

#include "Host/Documents/QORDocument.h"
#include "Host/Documents/QORILinkableObject.h"
#include "Host/Documents/QORINamingContext.h"
#include "Host/Modeler/BRepAccess/QORMfBRepAccessTypes.h"
#include "Host/Modeler/Delegation/QORIZviContract.h"
#include "Host/Modeler/Delegation/QORZvrSpecLevel.h"
#include "Host/Naming/QORReportSelect.h"
#include "Host/Naming/QORSequenceOctet.h"
#include "Host/Runtime/QOROmxAny.h"

class QORZvrDelegateObjectRoot;

/// Kinds of resolution contract, as each concrete contract's constructor stores it.
enum QORZvrContractType : int {
  ZvrContractInitialType = 0,
  ZvrContractSelectingType = 1,
  ZvrContractLastType = 2,
  ZvrContractLowestToolType = 3,
  ZvrContractHighestToolType = 4,
  ZvrContractUnknownType = -1
};

class QORIZvrContractPrivate : public virtual QORBaseUnknown {
  QOR_INTERFACE(QORIZvrContractPrivate);

 public:
  /// The update stamp of what the contract resolves at.
  virtual HRESULT GetUpdateStamp(int& stamp) = 0;
  /// The link synchro stamps of what the contract resolves at: `stamps` gets one per level asked.
  virtual HRESULT GetLinkSynchroStamp(QOROmxAny& keys, QOROmxAny& stamps) = 0;
  /// Subscribes the delegate root to the events that must refresh it.
  virtual HRESULT SetSubscriptions(QORZvrDelegateObjectRoot* root) = 0;
  /// Computes the cached initial, tool and resolution levels, from the level and the naming-graph objects or
  /// the selector of what is designated when the caches are empty. S_OK, 1 when there is nothing to resolve.
  virtual HRESULT ComputeDataLevel(QORZvrSpecLevel* level, QORListPtrQORBrpObject* objects,
                                   QORReportSelect* select) = 0;
  /// Initialises the contract from the object a delegate designates.
  virtual HRESULT InitWithOriginalData(QORILinkableObject_var& source) = 0;
  /// Forgets the cached levels of a feature that is deleted.
  virtual HRESULT WarnOnDeletedFeature(const QORISpecObject_var& feature) = 0;
  virtual HRESULT ResetCaches() = 0;
  /// 0 makes every read of a cached level compute it again.
  virtual HRESULT SetCacheUse(int use) = 0;
  virtual HRESULT SetCacheResolutionLevel(const QORZvrSpecLevel& level) = 0;
  virtual HRESULT GetCacheResolutionLevel(QORZvrSpecLevel& level) = 0;
  virtual HRESULT GetCacheTool(QORZvrSpecLevel& level) = 0;
  virtual HRESULT SetCacheTool(const QORZvrSpecLevel& level) = 0;
  virtual HRESULT SetCacheInitial(const QORZvrSpecLevel& level) = 0;
  virtual HRESULT GetCacheInitial(QORZvrSpecLevel& level) = 0;
  /// Whether a cached level changed since the flag was last cleared.
  virtual HRESULT IsCacheModified(unsigned char& modified) = 0;
  virtual HRESULT SetCacheModified(unsigned char modified) = 0;
  /// Records the kind of tool of the level designated.
  virtual HRESULT SetTypePointed(QORZvrSpecLevel* level) = 0;
  virtual HRESULT GetTypePointed(QORZvrSpecLevelType& type) = 0;
  virtual HRESULT GetResolutionView(QORZvrViewEnum& view) = 0;
  /// Whether the delegate asks the B-rep access it stands for for its referenced object.
  virtual HRESULT SetGetRefObjBAFlag(int flag) = 0;
  virtual HRESULT GetGetRefObjBAFlag(int& flag) = 0;
  /// The contract that a delegate migrated from an older form works with.
  virtual HRESULT PrivateGetFctForDlgMigration(QORIZviContract_var& contract) = 0;
  virtual HRESULT IsAlreadyReplaced(int& replaced) = 0;
  virtual HRESULT SetAlreadyReplaced(int replaced) = 0;
  /// A frozen contract refuses every change of its settings.
  virtual HRESULT SetModificationFrozen(int frozen) = 0;
  virtual HRESULT IsModificationFrozen(int& frozen) = 0;
  /// Writes the behaviour word (4 octets) at the position, growing the octets as needed.
  virtual HRESULT StreamBehavior(_SEQUENCE_octet& octets, int position) = 0;
  /// Writes the cached levels the contract is made again from.
  virtual HRESULT StreamFeatures(_SEQUENCE_octet& octets) = 0;
  virtual HRESULT UnstreamFeatures(_SEQUENCE_octet& octets, QORINamingContext_var& context, QORDocument* document) = 0;
  virtual HRESULT GetType(QORZvrContractType& type) = 0;
  /// The featurize modes (`MfFeatureSupport` bits) and the element type the contract resolves with.
  virtual HRESULT GetBRepAccessModes(std::uint32_t& modes, QORMfBRepAccessElementType& type) = 0;
  /// A selecting contract that resolves at this contract's cached resolution level.
  virtual HRESULT TurnToSelecting(QORIZviContract_var& selecting) = 0;
  /// A new contract of the same kind with the same settings and caches, not frozen.
  virtual HRESULT Duplicate(QORIZviContract_var& copy) = 0;
  /// Marks the contract as applied to a whole feature.
  virtual HRESULT SetFeatureContract(int feature) = 0;
  /// Puts the cached levels into the mode the naming context says (null: linkable mode).
  virtual HRESULT Mute(QORINamingContext_var context) = 0;
  virtual HRESULT IsEqual(QORIZviContract_var& other, unsigned char& equal) = 0;
  virtual HRESULT DetectsDangerousSituations(unsigned char& dangerous) = 0;
  /// A text of the settings and the cached levels.
  virtual HRESULT DumpContract(int level, QORUnicodeString& text) = 0;
  /// The resolution view as it was set.
  virtual HRESULT GetCacheResolutionView(QORZvrViewEnum& view) = 0;
};
using QORIZvrContractPrivate_var = QORHandle<QORIZvrContractPrivate>;

/// The kind of a resolution contract; ZvrContractUnknownType for an object that is no contract of this library's
/// kinds or does not say.
inline QORZvrContractType ContractTypeOf(const QORBaseUnknown_var& contract) {
  QORZvrContractType type = ZvrContractUnknownType;
  if (const auto contractPrivate = As<QORIZvrContractPrivate>(contract)) contractPrivate->GetType(type);
  return type;
}
