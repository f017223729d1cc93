#pragma once
// The location look-up of the input window: given a place, helps the user find
// its latitude and longitude. Created for each look-up; nothing it returns is used.

#include <QString>
#include <functional>
#include <memory>

namespace birthstar {

class LocationLookup {
public:
    virtual ~LocationLookup() = default;
    // searchText: "city state country Latitude Longitude"; homePage: the site's home-page link.
    virtual void Lookup(QString& searchText, QString& homePage) = 0;
};

// Opens the user's browser on a public map search for the place.
class MapSearchLookup : public LocationLookup {
public:
    void Lookup(QString& searchText, QString& homePage) override;
    // The map search address of the place in a search text (https, percent-encoded).
    static QString searchAddress(const QString& searchText);
};

using LocationLookupFactory = std::function<std::unique_ptr<LocationLookup>()>;
// Creates a look-up (null when none can be created).
std::unique_ptr<LocationLookup> createLocationLookup();
// Replaces the factory; an empty one restores the map search.
void setLocationLookupFactory(LocationLookupFactory factory);

} // namespace birthstar
