// The face and relimited forms of the featurization, declared once for every class that answers them: the
// accesses, the light feature accesses, the characteristic sub-element accesses, and the featurization
// extension of the B-rep feature kinds. Included inside the body of each class, under public access; each
// class defines them in its own sources.

#include "Kivaform/QORZvrBrepAccess/QORIFeaturizeFaceOverrides.h"
QORISpecObject_var FeaturizeR(int unused, const QORBaseUnknown_var& other) override;
QORISpecObject_var FeaturizeR(int unused1, int unused2) override;
QORISpecObject_var FeaturizeR(const QORBaseUnknown_var& other, std::uint32_t mode) override;
QORISpecObject_var FeaturizeR(const QORBaseUnknown_var& other) override;
QORISpecObject_var FeaturizeR(std::uint32_t mode) override;
QORISpecObject_var FeaturizeR() override;
