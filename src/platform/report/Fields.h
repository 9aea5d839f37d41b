#pragma once

#include <QString>
#include <QVariant>
#include <vector>

namespace report {

// The report's own field collection. Names are compared without regard to case; reading or
// writing a field that does not exist fails like the collection lookup of the old component.
class Fields {
public:
    bool contains(const QString& name) const;
    QVariant value(const QString& name) const;
    void setValue(const QString& name, const QVariant& value);
    // Adds the field unless it exists; an existing field keeps its value.
    void add(const QString& name, const QVariant& value = {});
    int count() const { return int(m_fields.size()); }
    void clearValues();

private:
    int indexOf(const QString& name) const; // -1 when missing
    std::vector<std::pair<QString, QVariant>> m_fields;
};

} // namespace report
