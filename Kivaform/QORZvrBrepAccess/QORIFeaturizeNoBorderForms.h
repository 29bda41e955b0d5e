// The border, wire and reserved forms of the featurization as a class answers them that is no border or
// wire cell: each gives a null feature. Defined once for the characteristic sub-element accesses, the
// characteristic sub-element features and the initial edges; included inside the body of each class, under
// public access.

QORISpecObject_var FeaturizeBorder(int, const QORBaseUnknown_var&) override { return {}; }
QORISpecObject_var FeaturizeBorder(int, int) override { return {}; }
QORISpecObject_var FeaturizeBorder(const QORBaseUnknown_var&, std::uint32_t) override { return {}; }
QORISpecObject_var FeaturizeBorder(const QORBaseUnknown_var&) override { return {}; }
QORISpecObject_var FeaturizeBorder(std::uint32_t) override { return {}; }
QORISpecObject_var FeaturizeBorder() override { return {}; }
QORISpecObject_var FeaturizeWire(int, const QORBaseUnknown_var&) override { return {}; }
QORISpecObject_var FeaturizeWire(int, int) override { return {}; }
QORISpecObject_var FeaturizeWire(const QORBaseUnknown_var&, std::uint32_t) override { return {}; }
QORISpecObject_var FeaturizeWire(const QORBaseUnknown_var&) override { return {}; }
QORISpecObject_var FeaturizeWire(std::uint32_t) override { return {}; }
QORISpecObject_var FeaturizeWire() override { return {}; }
QORISpecObject_var FeaturizeReserved1() override { return {}; }
QORISpecObject_var FeaturizeReserved2() override { return {}; }
QORISpecObject_var FeaturizeReserved3() override { return {}; }
QORISpecObject_var FeaturizeReserved4() override { return {}; }
