/*
 * Hands out the location look-up through a replaceable factory kept in a function-local static.
 * When no factory is set, createLocationLookup returns a MapSearchLookup, which opens the browser
 * on a map search.
 */
#include "birthstar/locationlookup.h"
#include "platform/services.h"

#include <QUrl>

namespace birthstar {

namespace {
LocationLookupFactory& factory() {
    static LocationLookupFactory f;
    return f;
}
} // namespace

// Example: "Pune  MH India Latitude Longitude" loses the suffix, simplified turns it into "Pune MH
// India", and the query becomes Pune%20MH%20India.
QString MapSearchLookup::searchAddress(const QString& searchText) {
    // The map finds the place; the words asking for its coordinates are the map's own answer.
    QString place = searchText;
    const QString asked = QStringLiteral(" Latitude Longitude");
    if (place.endsWith(asked))
        place.chop(asked.size());
    place = place.simplified();
    return QStringLiteral("https://www.openstreetmap.org/search?query=") +
           QString::fromLatin1(QUrl::toPercentEncoding(place));
}

void MapSearchLookup::Lookup(QString& searchText, QString& homePage) {
    (void)homePage;
    vb::services().openUrl(searchAddress(searchText));
}

std::unique_ptr<LocationLookup> createLocationLookup() {
    if (factory())
        return factory()();
    return std::make_unique<MapSearchLookup>();
}

void setLocationLookupFactory(LocationLookupFactory f) {
    factory() = std::move(f);
}

} // namespace birthstar
