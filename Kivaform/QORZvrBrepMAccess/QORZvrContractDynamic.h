#pragma once
// The base of the dynamic resolution contracts: the resolution feature is computed from an initial feature
// (where the designated element was first made) and a tool feature (the set or body that holds it), and the
// contract may follow Boolean operations, 3D changes, the view, and the result-out level of the feature it
// resolves at. Never made by itself: the highest-tool and lowest-tool contracts say how the tool is found.

#include "Host/Modeler/Delegation/QORIZviContract.h"
#include "Host/Modeler/Delegation/QORZvrContractAbstract.h"

class QORZvrContractDynamic : public QORZvrContractAbstract, public QORIZviContractDynamic {
 public:
  /// Bits of the behaviour word that this class adds.
  static constexpr std::int32_t kDynamicBit = 0x4;
  static constexpr std::int32_t k3DSensitiveBit = 0x100;
  static constexpr std::int32_t kViewSensitiveBit = 0x200;
  static constexpr std::int32_t kBooleanSensitiveBit = 0x10000000;
  static constexpr std::int32_t kResultOutSensitiveBit = 0x10000;

  /// Adds the dynamic bits to the caller's word (a Boolean-sensitive feature contract does not say so),
  /// then the base's bits.
  HRESULT GetInternalBehaviour(int& behaviour) override;
  /// Sets the modes to `MfDynamicFeatureSupport`, then lets the base complete them.
  HRESULT GetBRepAccessModes(std::uint32_t& modes, QORMfBRepAccessElementType& type) override;
  /// The update stamp of the resolution level, plus that of its tools when Boolean-sensitive; E_FAIL without
  /// resolution level or when its stamp is 0.
  HRESULT GetUpdateStamp(int& stamp) override;
  /// The synchro stamps of the resolution level and, when Boolean-sensitive, of its tools. `keys` holds at
  /// its index 1 a flag: 0 asks for the keys given to each level to be appended to it.
  HRESULT GetLinkSynchroStamp(QOROmxAny& keys, QOROmxAny& stamps) override;
  /// Computes the initial level (from the level and the objects or selector when none is cached), the tool
  /// level and the resolution level. S_OK, 1 when a level computation found nothing to resolve.
  HRESULT ComputeDataLevel(QORZvrSpecLevel* level, QORListPtrQORBrpObject* objects, QORReportSelect* select) override;
  /// Gives another dynamic contract this one's four sensitivities, then the base's data.
  HRESULT PutMyDataIn(QORIZvrContractPrivate_var& other) override;
  /// Equal when the other is dynamic with the same four sensitivities and the base finds them equal.
  HRESULT IsEqual(QORIZviContract_var& other, unsigned char& equal) override;
  HRESULT DumpContract(int level, QORUnicodeString& text) override;
  /// The view set on the contract; the setting ZvrViewCurrent gives the current view of the tool level,
  /// else of the initial level.
  HRESULT GetResolutionView(QORZvrViewEnum& view) override;
  /// Initialises the caches from what a delegate designates: a B-rep access or another delegate.
  HRESULT InitWithOriginalData(QORILinkableObject_var& source) override;
  /// Computes and caches the tool level; each concrete contract says how.
  virtual HRESULT ComputeToolLevel(QORZvrSpecLevel* level);
  /// Subscribes the delegate root to the update of the tool and to the deletion and update of the
  /// resolution feature's master.
  HRESULT SetSubscriptions(QORZvrDelegateObjectRoot* root) override;
  /// A tool level out of date makes a situation dangerous when the contract follows updates (update-status
  /// mode 1): the resolution level is then forgotten.
  HRESULT DetectsDangerousSituations(unsigned char& dangerous) override;
  // Setters answer E_FAIL and change nothing once the contract is frozen.
  HRESULT SetBooleanSensitive(unsigned char sensitive) override;
  HRESULT GetBooleanSensitive(unsigned char& sensitive) override;
  HRESULT Set3DSensitive(unsigned char sensitive) override;
  HRESULT Get3DSensitive(unsigned char& sensitive) override;
  HRESULT SetViewSensitive(unsigned char sensitive) override;
  HRESULT GetViewSensitive(unsigned char& sensitive) override;
  HRESULT SetResultOutSensitive(unsigned char sensitive) override;
  HRESULT GetResultOutSensitive(unsigned char& sensitive) override;
  /// Writes the sensitivities and the cached levels on the trace (levels 0, 1, 10 and 11).
  void Dump(int level) override;
  /// Writes {2, #id of the initial level, #id of the tool level}.
  HRESULT StreamFeatures(_SEQUENCE_octet& octets) override;
  /// Reads what StreamFeatures wrote into the initial and tool caches; 0x80040A10 when a feature lies in a
  /// container that is not loaded.
  HRESULT UnstreamFeatures(_SEQUENCE_octet& octets, QORINamingContext_var& context, QORDocument* document) override;

 protected:
  QORZvrContractDynamic() = default;
  /// True when the level is in the mode that a naming context asks for: edit mode with one, linkable mode
  /// without.
  static bool IsInModeOf(const QORZvrSpecLevel& level, const QORINamingContext_var& context);

 private:
  /// The initial level of what the level's objects or selector designate; E_FAIL when none.
  HRESULT ComputeInitialLevel(QORZvrSpecLevel& level, QORListPtrQORBrpObject* objects, QORReportSelect* select,
                              QORZvrSpecLevel& initial);
  /// Fills the initial cache from the level when it is empty; S_OK, 1, or a failure.
  HRESULT EnsureInitialLevel(QORZvrSpecLevel* level, QORListPtrQORBrpObject* objects, QORReportSelect* select);
  /// The resolution level the tool gives for the initial level, taken to its result-out when asked.
  HRESULT ComputeResolutionLevel(QORZvrSpecLevel& initial, const QORZvrSpecLevel& tool);
  HRESULT SetFlag(unsigned char& flag, unsigned char value);

  QORZvrSpecLevelType levelType_ = ZvrSpecLevelUnknown;
  unsigned char booleanSensitive_ = 0;
  unsigned char sensitive3D_ = 0;
  unsigned char viewSensitive_ = 0;
  unsigned char resultOutSensitive_ = 0;
};
