#pragma once
// Separates the nodes of a naming scope into those whose initial feature lies inside a user-defined
// feature and the others, for the copy of a body result when the user feature is instantiated.

#include "Host/Features/QORISpecObject.h"
#include "Host/Naming/QORBrpObject.h"

class QORBrpScope;

/// The separation modes.
namespace QORZvrSeparationMode {
/// Keeps the lists of an earlier separation when both hold nodes.
inline constexpr int Reuse = 1;
}  // namespace QORZvrSeparationMode

class QORZvrUdfNodeAnalyser {
 public:
  QORZvrUdfNodeAnalyser() = default;
  /// The instance analysed is the one SetUserFeatureSpecInstance gives.
  QORZvrUdfNodeAnalyser(QORBrpScope* scope, const QORISpecObject_var& instance);
  QORZvrUdfNodeAnalyser(const QORZvrUdfNodeAnalyser&) = default;
  QORZvrUdfNodeAnalyser& operator=(const QORZvrUdfNodeAnalyser&) = default;
  virtual ~QORZvrUdfNodeAnalyser();

  HRESULT SetWorkScope(QORBrpScope* scope);
  HRESULT SetUserFeatureSpecInstance(const QORISpecObject_var& instance);
  /// Sorts the scope's nodes by the membership of their initial feature.
  HRESULT SeparateNodes(int mode);
  HRESULT GetNodesINside(QORListPtrQORBrpObject& nodes) const;
  HRESULT GetNodesOUTside(QORListPtrQORBrpObject& nodes) const;

 private:
  HRESULT Separate();

  QORBrpScope* scope_ = nullptr;
  QORISpecObject_var instance_;
  QORListPtrQORBrpObject inside_;
  QORListPtrQORBrpObject outside_;
};
