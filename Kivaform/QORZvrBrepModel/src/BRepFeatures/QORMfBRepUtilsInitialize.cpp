// Applying a featurize-mode word, a view and a kernel level to a list of B-rep accesses.

#include "Kivaform/QORZvrBrepAccess/QORIBRepAccessPriv.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepFLAGS.h"
#include "Kivaform/QORZvrBrepModel/QORMfBRepUtils.h"

namespace {
/// The keep argument that applies a word with a forced identifier.
constexpr int kForceIdentifier = 1;
}  // namespace

void QORMfBRepUtils::InitializeBReps(std::uint32_t mode, int view, int level, QORListValQORBaseUnknown_var& accesses) {
  InitializeBReps(mode, view, level, 0, accesses);
}

void QORMfBRepUtils::InitializeBReps(std::uint32_t mode, int view, int level, int forcedId,
                                     QORListValQORBaseUnknown_var& accesses) {
  if (mode == 0 && view == 0) return;
  QORUnicodeString viewName;
  const bool named = view != 0 && SUCCEEDED(GetNameView(view, viewName));
  const bool forced = forcedId != 0 && !QORMfBRepFLAGS::NO_FORCE_ID_ON_SYMBOLICLINK();
  for (const QORBaseUnknown_var& object : accesses) {
    const auto access = As<QORIBRepAccess>(object);
    if (!access) continue;
    if (named) access->SetViewName(viewName);
    const auto priv = As<QORIBRepAccessPriv>(access);
    if (!priv) continue;
    if (mode != 0) {
      if (forced)
        priv->SetFeaturizeMode(mode, kForceIdentifier);
      else
        priv->SetFeaturizeMode(mode);
    }
    priv->SetModelerLevel(level);
  }
}
