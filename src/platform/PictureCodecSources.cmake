# The picture codec's sources: one file per family of formats. Listed once
# for the platform library and for the fuzzing build, which takes the codec
# alone.
set(CORKLE_PICTURE_CODEC_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/BitmapPictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EmfPictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/JpegPictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PictureCodec.cpp ${CMAKE_CURRENT_LIST_DIR}/PictureCodec.h
  ${CMAKE_CURRENT_LIST_DIR}/PictureFamilies.h
  ${CMAKE_CURRENT_LIST_DIR}/PictureMemory.cpp
  ${CMAKE_CURRENT_LIST_DIR}/VectorPictures.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WmfPictures.cpp
)
