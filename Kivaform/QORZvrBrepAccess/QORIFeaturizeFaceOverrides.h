// The face forms of the featurization, declared once for every class that answers them: all that featurize,
// the initial edges and the characteristic sub-element features among them, which answer no other form.
// Included inside the body of each class, under public access; each class defines them in its own sources.

QORISpecObject_var FeaturizeF(int unused1, int unused2) override;
QORISpecObject_var FeaturizeF(std::uint32_t mode) override;
QORISpecObject_var FeaturizeF() override;
