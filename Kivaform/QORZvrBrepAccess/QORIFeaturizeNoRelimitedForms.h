// The relimited forms of the featurization as a B-rep feature answers them that featurizes only as itself:
// each gives a null feature. Defined once for the characteristic sub-element features and the initial
// edges; included inside the body of each class, under public access.

QORISpecObject_var FeaturizeR(int, const QORBaseUnknown_var&) override { return {}; }
QORISpecObject_var FeaturizeR(int, int) override { return {}; }
QORISpecObject_var FeaturizeR(const QORBaseUnknown_var&, std::uint32_t) override { return {}; }
QORISpecObject_var FeaturizeR(const QORBaseUnknown_var&) override { return {}; }
QORISpecObject_var FeaturizeR(std::uint32_t) override { return {}; }
QORISpecObject_var FeaturizeR() override { return {}; }
