import QtQuick 2.12
import Norva.Components 1.0
import com.orlwick.qmlcomponents 1.0

// A store offer's picture: the store image server's image for an image visualisation; otherwise
// the mount, the outfit with its colours and addons (of the gender to show for an outfit of both
// genders) or the object as the game draws it.
Item {
    id: picture

    property QtObject visualisation: null
    property QtObject dynamicallyLoadedImageManager: null
    // The image server's size to ask for: the image item's small (32) or big (64) size.
    property bool bigImage: false
    property bool smoothTextureFiltering: false

    readonly property int visualisationType: picture.visualisation !== null
                                             ? picture.visualisation.visualisationType
                                             : QmlStoreVisualisation.VISUALISATION_IMAGE_IDENTIFIER
    readonly property bool showsImage: picture.visualisationType === QmlStoreVisualisation.VISUALISATION_IMAGE_IDENTIFIER
    readonly property bool showsObject: picture.visualisationType === QmlStoreVisualisation.VISUALISATION_OBJECT

    DynamicallyLoadedImage {
        objectName: "offerImage"
        anchors.fill: parent
        visible: picture.showsImage
        dynamicallyLoadedImageManager: picture.dynamicallyLoadedImageManager
        sourceImageSize: picture.bigImage ? bigSize64 : smallSize32
        imageKey: picture.showsImage && picture.visualisation !== null ? picture.visualisation.imageIdentifier : ""
    }

    AppearanceInstanceRenderer {
        id: appearance
        objectName: "offerAppearance"
        anchors.fill: parent
        visible: !picture.showsImage
        center: true
        shrinkToFit: true
        clip: true
        smoothTextureFiltering: picture.smoothTextureFiltering
        appearanceInstances: picture.showsImage ? [] : picture.showsObject ? [objectLook] : [outfitLook]

        ObjectAppearanceInstance {
            id: objectLook
            typeid: picture.showsObject ? picture.visualisation.appearanceTypeID : 0
            onTypeidChanged: appearance.refreshAppearanceInstances()
        }

        // Mounts and outfits, in the offer's colours and addons (a mount's are the defaults).
        OutfitAppearanceInstance {
            id: outfitLook
            readonly property bool drawn: picture.visualisation !== null && !picture.showsImage && !picture.showsObject
            typeid: !outfitLook.drawn
                    ? 0
                    : picture.visualisationType === QmlStoreVisualisation.VISUALISATION_BOTH_GENDER_OUTFITS
                      ? picture.visualisation.appearanceTypeForGenderToShow
                      : picture.visualisation.appearanceTypeID
            headColor: outfitLook.drawn ? picture.visualisation.headColor : "black"
            torsoColor: outfitLook.drawn ? picture.visualisation.torsoColor : "black"
            legsColor: outfitLook.drawn ? picture.visualisation.legsColor : "black"
            detailColor: outfitLook.drawn ? picture.visualisation.detailColor : "black"
            firstAddOn: outfitLook.drawn && picture.visualisation.hasAddon1
            secondAddOn: outfitLook.drawn && picture.visualisation.hasAddon2
            // The renderer draws a changed look only when asked to create it anew.
            onTypeidChanged: appearance.refreshAppearanceInstances()
            onOutfitConfigurationChanged: appearance.refreshAppearanceInstances()
        }
    }
}
