#pragma once
// The base of every resolution contract: its settings, its three cached levels (initial, tool, resolution),
// its behaviour word and the octets it is written in. A contract is a function of the object modeler; a
// delegate is a call of it on what the delegate stands for.
//
// The behaviour word is the contract's identifier: each class of the chain adds its bits
// (GetInternalBehaviour), and UnStreamBehavior makes a contract of the matching class again from it. The
// classes are made by name: "QORZvrContractHighestTool" (bit 0x40), "QORZvrContractLowestTool" (0x20),
// "QORZvrContractInitial" (0x40000000), "QORZvrContractLast" (0x20000000), registered creatable by the
// modeler, and the host's own "QORZvrContractSelecting" (0x80). Dynamic contracts (bit 0x4) get back their
// sensitivities from bits 0x100 (3D), 0x200 (view), 0x10000 (result-out) and 0x10000000 (Boolean).

#include <cstdint>

#include "Host/Features/QOROmbFunctionAdapter.h"
#include "Host/Modeler/Delegation/QORIZvrContractPrivate.h"
#include "Host/Modeler/Errors/QORIDump.h"

class QORZvrContractAbstract : public QOROmbFunctionAdapter,
                               public virtual QORIZviContract,
                               public QORIZvrContractPrivate,
                               public QORIDump {
 public:
  /// Bits the base adds to the behaviour word.
  static constexpr std::int32_t kAbsorbentBit = 0x1000;
  static constexpr std::int32_t kUpdateOnUpdateEventBit = 0x2000;
  static constexpr std::int32_t kOnFeaturesBit = 0x4000;
  static constexpr std::int32_t kSilentBit = 0x8000;

  QORZvrContractAbstract();
  ~QORZvrContractAbstract() override;

  // QORIZviContract. Setters answer E_FAIL and change nothing while the contract is frozen.
  HRESULT SetLimitationManagement(int mode) override;
  HRESULT GetLimitationManagement(int& mode) override;
  HRESULT SetBrepType(int type) override;
  HRESULT GetBrepType(int& type) override;
  HRESULT SetAbsorptionMode(int absorbent) override;
  HRESULT IsAbsorbent(int& absorbent) override;
  HRESULT SetNotificationMode(int mode) override;
  HRESULT GetNotificationMode(int& mode) override;
  HRESULT SetUpdateStatusMode(int mode) override;
  HRESULT GetUpdateStatusMode(int& mode) override;
  HRESULT SetProxyMode(int mode) override;
  HRESULT GetProxyMode(int& mode) override;
  HRESULT SetResolutionView(QORZvrViewEnum view) override;
  /// The view as set (GetCacheResolutionView).
  HRESULT GetResolutionView(QORZvrViewEnum& view) override;
  HRESULT SetAvailabilityOnFeatures(int available) override;
  HRESULT GetAvailabilityOnFeatures(int& available) override;
  HRESULT SetFCApplicativeFilter(const QORUnicodeString& filter) override;
  HRESULT GetFCApplicativeFilter(QORUnicodeString& filter) override;

  // QORIZvrContractPrivate.
  /// The update stamp of the cached resolution level; E_FAIL without one, or when it is 0.
  HRESULT GetUpdateStamp(int& stamp) override;
  /// Asks the resolution level for its synchro stamp under `keys`; E_FAIL without one.
  HRESULT GetLinkSynchroStamp(QOROmxAny& keys, QOROmxAny& stamps) override;
  /// Subscribes the root to the update of the resolution level's feature and to its deletion.
  HRESULT SetSubscriptions(QORZvrDelegateObjectRoot* root) override;
  /// The base computes nothing: E_NOTIMPL.
  HRESULT ComputeDataLevel(QORZvrSpecLevel* level, QORListPtrQORBrpObject* objects, QORReportSelect* select) override;
  /// The base cannot initialise from a designated object: E_NOTIMPL.
  HRESULT InitWithOriginalData(QORILinkableObject_var& source) override;
  HRESULT WarnOnDeletedFeature(const QORISpecObject_var& feature) override;
  HRESULT ResetCaches() override;
  HRESULT SetCacheUse(int use) override;
  HRESULT SetCacheResolutionLevel(const QORZvrSpecLevel& level) override;
  HRESULT GetCacheResolutionLevel(QORZvrSpecLevel& level) override;
  HRESULT GetCacheTool(QORZvrSpecLevel& level) override;
  HRESULT SetCacheTool(const QORZvrSpecLevel& level) override;
  HRESULT SetCacheInitial(const QORZvrSpecLevel& level) override;
  HRESULT GetCacheInitial(QORZvrSpecLevel& level) override;
  HRESULT IsCacheModified(unsigned char& modified) override;
  HRESULT SetCacheModified(unsigned char modified) override;
  HRESULT SetTypePointed(QORZvrSpecLevel* level) override;
  HRESULT GetTypePointed(QORZvrSpecLevelType& type) override;
  HRESULT SetGetRefObjBAFlag(int flag) override;
  HRESULT GetGetRefObjBAFlag(int& flag) override;
  /// The contract itself.
  HRESULT PrivateGetFctForDlgMigration(QORIZviContract_var& contract) override;
  HRESULT IsAlreadyReplaced(int& replaced) override;
  HRESULT SetAlreadyReplaced(int replaced) override;
  HRESULT SetModificationFrozen(int frozen) override;
  HRESULT IsModificationFrozen(int& frozen) override;
  HRESULT StreamBehavior(_SEQUENCE_octet& octets, int position) override;
  /// Writes {1, #id of the resolution level}.
  HRESULT StreamFeatures(_SEQUENCE_octet& octets) override;
  /// Reads what StreamFeatures wrote back into the resolution level.
  HRESULT UnstreamFeatures(_SEQUENCE_octet& octets, QORINamingContext_var& context, QORDocument* document) override;
  HRESULT GetType(QORZvrContractType& type) override;
  /// Adds nothing to the modes; the element type is the one the contract asks (`SetBrepType`) when it asks
  /// one, else the type is left as it is.
  HRESULT GetBRepAccessModes(std::uint32_t& modes, QORMfBRepAccessElementType& type) override;
  HRESULT TurnToSelecting(QORIZviContract_var& selecting) override;
  HRESULT Duplicate(QORIZviContract_var& copy) override;
  HRESULT SetFeatureContract(int feature) override;
  /// Mutes the three cached levels.
  HRESULT Mute(QORINamingContext_var context) override;
  /// Equal when of the same type, with the same settings and the same cached levels.
  HRESULT IsEqual(QORIZviContract_var& other, unsigned char& equal) override;
  /// The base sees no danger.
  HRESULT DetectsDangerousSituations(unsigned char& dangerous) override;
  HRESULT DumpContract(int level, QORUnicodeString& text) override;
  HRESULT GetCacheResolutionView(QORZvrViewEnum& view) override;

  /// Writes the behaviour word, the function's form in documents.
  HRESULT MarshallFunction(std::vector<std::uint8_t>& octets) override;
  /// The base writes nothing; each contract writes its own form.
  void Dump(int level) override;

  /// Adds the base's bits to the behaviour word.
  virtual HRESULT GetInternalBehaviour(int& behaviour);
  /// Gives another contract this one's settings and cached levels.
  virtual HRESULT PutMyDataIn(QORIZvrContractPrivate_var& other);

  /// The contract of the behaviour word at the position (4 octets); E_FAIL for a word of no known class.
  static HRESULT UnStreamBehavior(const _SEQUENCE_octet& octets, int position, QORIZviContract_var& contract);
  /// The contract that MarshallFunction wrote.
  static HRESULT UnStreamFunction(const _SEQUENCE_octet& octets, QORIOmbFunction_var& function);
  bool IsFeatureContract() const { return featureContract_ != 0; }

 protected:
  /// Writes an integer (32 bits, in the stored byte order) at the position and moves it on.
  static HRESULT StreamInteger(_SEQUENCE_octet& octets, int& position, std::int32_t value);
  static HRESULT UnstreamInteger(const _SEQUENCE_octet& octets, int& position, std::int32_t& value);
  /// Writes the #id of the level (0 for an empty one).
  static HRESULT StreamFeature(_SEQUENCE_octet& octets, int& position, const QORZvrSpecLevel& level);
  /// Reads a level written by StreamFeature: in an edited document the feature of that #id in the context,
  /// else the #id in the document. 0x80040A10 when the document's features are not loaded at all.
  static HRESULT UnstreamFeature(const _SEQUENCE_octet& octets, int& position, QORINamingContext_var& context,
                                 QORDocument* document, QORZvrSpecLevel& level);
  /// True when a setting may change; false, once frozen.
  bool MayChange() const { return frozen_ == 0; }
  void SetContractType(QORZvrContractType type) { type_ = type; }
  /// The cached levels as they are held, without the computation a class may add to their reading.
  const QORZvrSpecLevel& CachedInitial() const { return initial_; }
  const QORZvrSpecLevel& CachedTool() const { return tool_; }
  const QORZvrSpecLevel& CachedResolution() const { return resolution_; }

 private:
  bool SameSettings(const QORIZviContract_var& other) const;

  int limitation_ = 0;
  int brepType_ = -1;
  int absorbent_ = 0;
  int notification_ = 1;
  int updateStatus_ = 0;
  int proxy_ = 0;
  QORZvrViewEnum view_ = ZvrViewMain;
  int onFeatures_ = 0;
  QORUnicodeString filter_;
  QORZvrSpecLevel initial_;
  QORZvrSpecLevel tool_;
  QORZvrSpecLevel resolution_;
  int cacheUse_ = 1;
  unsigned char cacheModified_ = 0;
  QORZvrSpecLevelType typePointed_ = ZvrSpecLevelUnknown;
  int refObjBA_ = 0;
  int alreadyReplaced_ = 0;
  int frozen_ = 0;
  int featureContract_ = 0;
  QORZvrContractType type_ = ZvrContractUnknownType;
};
