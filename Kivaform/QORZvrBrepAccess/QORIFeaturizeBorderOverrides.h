// The border, wire and reserved forms of the featurization, declared once for the classes that answer them:
// the accesses, the light feature accesses and the featurization extension of the B-rep feature kinds.
// Included inside the body of each class, under public access; each class defines them in its own sources.

QORISpecObject_var FeaturizeBorder(int unused, const QORBaseUnknown_var& other) override;
QORISpecObject_var FeaturizeBorder(int unused1, int unused2) override;
QORISpecObject_var FeaturizeBorder(const QORBaseUnknown_var& other, std::uint32_t mode) override;
QORISpecObject_var FeaturizeBorder(const QORBaseUnknown_var& other) override;
QORISpecObject_var FeaturizeBorder(std::uint32_t mode) override;
QORISpecObject_var FeaturizeBorder() override;
QORISpecObject_var FeaturizeWire(int unused, const QORBaseUnknown_var& other) override;
QORISpecObject_var FeaturizeWire(int unused1, int unused2) override;
QORISpecObject_var FeaturizeWire(const QORBaseUnknown_var& other, std::uint32_t mode) override;
QORISpecObject_var FeaturizeWire(const QORBaseUnknown_var& other) override;
QORISpecObject_var FeaturizeWire(std::uint32_t mode) override;
QORISpecObject_var FeaturizeWire() override;
QORISpecObject_var FeaturizeReserved1() override;
QORISpecObject_var FeaturizeReserved2() override;
QORISpecObject_var FeaturizeReserved3() override;
QORISpecObject_var FeaturizeReserved4() override;
