/*
 * Gives callers an abstract view of a B-rep access, holding no state and no bodies of its own. A
 * call made through the handle alias at the end lands in whichever access class implements the
 * interface. The operations turn around the scopes an access is resolved in, the selectors,
 * features and labels tied to it, and its featurization mode. Answers come back as the return
 * value, through non-const reference parameters, or as an HRESULT with such parameters beside it.
 */
#pragma once
// The private side of a B-rep access: what the factory, the manager and the B-rep services ask of it.

#include <cstdint>

#include "Host/Modeler/BRepAccess/QORIBRepAccess.h"

// Forward declarations are enough because the signatures use these classes only as pointers or as
// handle arguments; code that reaches into a scope or a selector needs the full definitions.
class QORBrpScope;
class QORReportSelect;

/// The operations of an access that only this library calls. Those that also belong to the public
/// interface have the same signature, so one body answers both. Declaration order is the interface order.
class QORIBRepAccessPriv : public virtual QORBaseUnknown {
  // When an operation is shared with the public interface, changing its signature here alone
  // breaks the sharing: the existing body still overrides the public one, and this one stays pure,
  // so the access class can no longer be instantiated.
  QOR_INTERFACE(QORIBRepAccessPriv);

 public:
  virtual bool IsDynamic() = 0;
  virtual bool HasAnyFeaturizeMode() = 0;
  virtual std::int32_t GetSerialNumber() = 0;
  virtual QORBrpScope* GetCachedResolutionScope() = 0;
  virtual QORBrpScope* GetCurrentResolutionScope() = 0;
  virtual QORBrpScope* GetInitialScope() = 0;
  virtual QORBrpScope* GetCreatingScope() = 0;
  virtual QORISpecObject_var GetSupportFeature() = 0;
  virtual std::uint32_t GetResolutionKey() = 0;
  // Returns nothing, so a caller that wants the key reads it separately through GetResolutionKey.
  virtual void ComputeResolutionKey(int force) = 0;
  virtual void DumpRegistration() = 0;
  // Takes the caller's string by non-const reference and works on it in place; keep a copy when
  // the bare label is still needed.
  virtual void AppendModePrefix(QORUnicodeString& label) = 0;
  virtual int GetViewNumber() = 0;
  virtual void SetViewNumber(int view) = 0;
  virtual void SetSelectorFromScope(std::uint32_t mode, QORBrpScope* scope) = 0;
  // The cells, orientations and domains come back through the three references, beside the int
  // returned.
  virtual int GetCells(QORBrpScope* scope, QORMfBRepType type, QORListValQORCell_var& cells,
                       QORRawCollint& orientations, QORListValQORBaseUnknown_var& domains) = 0;
  virtual QORISpecObject_var GetSupportSpec(QORMfBRepType type, const QORISpecObject_var& feature,
                                            std::uint32_t supportMode) = 0;
  virtual QORISpecObject_var GetInitialFeature(const QORISpecObject_var& feature, std::uint32_t supportMode) = 0;
  virtual QORBaseUnknown_var GetRelimitedSupport(const QORISpecObject_var& feature, std::uint32_t supportMode) = 0;
  virtual QORBrpScope* GetResultOutScopeOfScope(QORBrpScope* scope) = 0;
  virtual double GetVersion() = 0;
  // An override has to return std::uint8_t as well; bool would not compile.
  virtual std::uint8_t IsReusable() = 0;
  virtual void SetModelerLevel(std::int32_t level) = 0;
  virtual std::int32_t GetModelerLevel() = 0;
  virtual void SetSelector(QORReportSelect* selector) = 0;
  // The handle is passed by value, so the callee works on its own copy and cannot change the
  // caller's handle.
  virtual void DeleteSelector(QORHandle<QORReportSelect> selector) = 0;
  virtual void GetMechanicalLabelInFeature(int featureId, QORMfBRepType type, QORUnicodeString& label) = 0;
  virtual void SwapValidity(bool valid) = 0;
  virtual void SetScope(QORBrpScope* scope) = 0;
  virtual bool IsSolvableForSupport(QORMfBRepType type, const QORISpecObject_var& feature, std::uint32_t mode,
                                    const QORISpecObject_var& support) = 0;
  virtual void GetNodeScopes(QORList<QORBrpScope*>& scopes) = 0;
  // The two forms are separate virtuals, not one with a default argument. A class that declares
  // just one of them hides the other from calls made through its own type.
  virtual void SetFeaturizeMode(std::uint32_t mode, int keep) = 0;
  virtual void SetFeaturizeMode(std::uint32_t mode) = 0;
  virtual QORHandle<QORReportSelect> GetSelector(QORMfBRepType type) = 0;
  virtual QORHandle<QORReportSelect> GetSelector() = 0;
  virtual void ThrowOnlyForAdhesion() = 0;
  virtual HRESULT InitializeAccess() = 0;
  virtual QORISpecObject_var GetSpecLabel() = 0;
  virtual QORISpecObject_var GetSpecLabel(QORMfBRepType type) = 0;
  virtual QORISpecObject_var GetSpecLabel(const QORISpecObject_var& feature, QORMfBRepType type) = 0;
  virtual void GetLabelInFeature(int featureId, QORMfBRepType type, QORUnicodeString& label) = 0;
  virtual QORUnicodeString GetExtendedLabel(const QORISpecObject_var& feature, QORMfBRepType type) = 0;
  // Since viewName is a non-const reference, a caller has to supply a string variable; a literal
  // or a temporary does not bind.
  virtual HRESULT GetBRepAccessForSupportMode(std::uint32_t supportMode, QORMfBRepAccessElementType type,
                                              QORUnicodeString& viewName, QORIBRepAccess_var& access) = 0;
  virtual QORMfBRepAccessElementType GetElementType() = 0;
  virtual QORIBRepAccess_var GetSupportingBRepAccess() = 0;
  virtual HRESULT SetSupportingBRepAccess(const QORIBRepAccess_var& support) = 0;
  virtual HRESULT PrivateGetInitialFeature(int kind, int mode, int level, QORISpecObject_var& feature, int option) = 0;
  virtual HRESULT GetBetterInitialFeature(QORISpecObject_var& feature, int option) = 0;
  virtual HRESULT GetBetterInitialFeature(QORISpecObject_var& feature) = 0;
  virtual HRESULT GetBetterInitialMasterFeature(QORISpecObject_var& feature) = 0;
  // The answer is in same, not in the return value: S_OK is 0, so reading the HRESULT as a truth
  // value would turn success into "no".
  virtual HRESULT IsSameResult(const QORIBRepAccess_var& other, QORBrpScope* scope, int& same) = 0;
};
using QORIBRepAccessPriv_var = QORHandle<QORIBRepAccessPriv>;
